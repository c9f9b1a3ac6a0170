/*
 * Builds the map icon of a running event and tells the map when its time is over. Build leaves the
 * icon and its time plate inactive; Configure starts the countdown, whose end is passed on to the
 * map a frame later.
 */
#include "events/icons/gui_event_icon.h"

#include "core/audio/sound_manager.h"
#include "core/localization_key_consts.h"
#include "events/widgets/event_character.h"
#include "events/widgets/event_countdown.h"
#include "events/widgets/event_layout.h"
#include "map/hud/map_gui_manager.h"
#include "map/map_controller.h"
#include "platform/localization.h"
#include "ui/kit/kit.h"

GUIEventIcon& GUIEventIcon::Build(Node& parent, std::string eventName) {
    Node& root = Kit::Group(parent, "event_" + eventName, {}, MapGUIManager::kIconSlot).SetActive(false);
    auto& icon = root.Add<GUIEventIcon>();
    EventCharacter::ShowInIcon(EventLayout::AddMedallion(root, {0, 12}, 108), eventName);

    Node& plate = Kit::Picture(root, "events/icon_plate", {0, -45}).GetNode().SetActive(false);
    Text& time = Kit::Body(plate, {}, {0, 2}, {108, 36}, 16).SetLineSpacing(0.72f);
    time.SetColor(Color::White());
    icon.countdown = plate.Add<EventCountdown>(time);

    // The name is captured by value, because a press comes long after Build has returned.
    Kit::MakeButton(root).onClick.Connect(&icon, [eventName] {
        SoundManager::Instance().PlayButtonPressed();
        MapController::instance()->ShowEventPopupByEventName(eventName);
    });
    return icon;
}

void GUIEventIcon::Configure(double startTime, double duration, bool showDescrition) {
    EventLayout::ShowSentence(*countdown->text, "");
    // Without the description the prefix is a single space.
    countdown->prefix = (showDescrition ? Platform::Translate(LocalizationKeyConsts::EVENT_END_IN) : "") + " ";
    // The callback only starts a routine, so the map is not called from inside the countdown.
    countdown->Run(startTime, duration, WhileAlive([this] { StartRoutine(DoReportTimeOver()); }));
}

Routine GUIEventIcon::DoReportTimeOver() {
    // The map may be in the middle of setting up its icons, and is about to do so again.
    co_await NextFrame{};
    MapController::instance()->HandleEventTimeOver();
}
