/*
 * Announces queued events one by one and opens the map of the one on show. Configure queues an
 * instance, OnShow presents the front entry, and Close removes it, so the next showing moves on to
 * the following one. Play leaves the entry in the queue. When the popup has hidden and the screen
 * manager will not show it again, the entries left over are dropped.
 */
#include "events/dungeon/gui_dungeon_event_popup.h"

#include "core/array_extensions.h"
#include "core/const.h"
#include "events/event_animation_data_configures.h"
#include "map/map_controller.h"
#include "ui/kit/kit.h"
#include "ui/screens/screen_manager.h"

GUIDungeonEventPopup& GUIDungeonEventPopup::Build(Node& parent) {
    auto [popup, frame] = Create<GUIDungeonEventPopup>(parent, Const::POPUP_DUNGEON_EVENT, {.size = {592, 680}});
    popup.titleText = frame.title;
    frame.close->onClick.Connect(&popup, &GUIDungeonEventPopup::Close);

    popup.climbTreeBackground = Sprite::Load("events/scene_climb_tree");
    popup.treasureHuntBackground = Sprite::Load("events/scene_treasure_hunt");
    popup.tournamentBackground = Sprite::Load("events/scene_tourmanent");
    popup.background = Kit::Picture(frame.body, "events/scene_meadow", {0, 126});
    popup.descriptionText = Kit::Body(frame.body, "", {0, -76}, {460, 110}, 34);
    Kit::PillButton(frame.body, "play", Kit::Term("map_play"), {0, -216})
        .onClick.Connect(&popup, &GUIDungeonEventPopup::Play);
    return popup;
}

bool GUIDungeonEventPopup::Configure(const EventInstance& eventAtt) {
    if (ArrayExtensions::Contains(m_entries, eventAtt))
        return false;
    m_entries.push_back(eventAtt);
    return true;
}

void GUIDungeonEventPopup::OnShow() {
    GUIBasePopup::OnShow();
    // Throws on an empty queue, so Configure must have added an entry before the popup is shown.
    // The member keeps its own handle to the instance, which Play and Close use later.
    m_eventAtt = m_entries.at(0);
    const std::string& name = m_eventAtt->eventName;
    if (name == Const::RM_EVENT_NAME_TREASURE_HUNT || name == Const::RM_EVENT_NAME_CLIMB_TREE) {
        background->SetSprite(name == Const::RM_EVENT_NAME_CLIMB_TREE ? climbTreeBackground : treasureHuntBackground);
        descriptionText->SetText("Beat level without losing to get rewards");
    } else if (name == Const::RM_EVENT_NAME_TOURNAMENT) {
        background->SetSprite(tournamentBackground);
        descriptionText->SetText("Beat levels to get reward");
    }
    // A kind of event without a row in the table leaves the title as it is.
    if (const auto* display = EventAnimationDataConfigures::Get().GetAnimationDataByName(name))
        titleText->SetText(display->displayName);
}

void GUIDungeonEventPopup::Play() {
    MapController::instance()->OpenDungeon(m_eventAtt->eventName);
}

void GUIDungeonEventPopup::Close() {
    // Removes the entry by its instance: with A and B queued and A on show, B becomes the front.
    std::erase(m_entries, m_eventAtt);
    HidePopup();
}

void GUIDungeonEventPopup::OnAnimationOutEnd() {
    GUIBasePopup::OnAnimationOutEnd();
    if (!screenManager->WillShow(*this))
        m_entries.clear();
}
