/*
 * Holds the pieces that the popups around a level share: the level title, the check for an
 * interrupted popup, the list of events and the figure on the ribbon. They are free functions
 * without state of their own, which read the selected level and the remote configuration anew at
 * each call.
 */
#include "level_ui/results/result_popup_parts.h"

#include "core/localization_key_consts.h"
#include "core/persistence/data_manager.h"
#include "core/remote_config/remote_config_manager.h"
#include "core/utils.h"
#include "engine/skeleton/skeleton.h"
#include "events/event_remote_configures.h"
#include "platform/localization.h"
#include "ui/kit/kit.h"
#include "ui/screens/screen_manager.h"

namespace ResultPopup {

void ShowLevelTitle(Text& title) {
    using namespace LocalizationKeyConsts;
    title.SetFont(Platform::Translate(LIGHT_FONT))
        .SetText(fmt::format("{} {}", Platform::Translate(LEVEL_TITLE), DataManager::SelectedLevel()));
}

// A popup without a screen manager counts as not interrupted.
bool WasInterrupted(const BaseScreen& popup) {
    return popup.screenManager && popup.screenManager->WillShow(popup);
}

std::vector<EventInstance> EventsOfMode(LevelMode mode) {
    const EventRemoteConfigures& events = RemoteConfigManager::Instance().EventConfigures();
    std::vector<EventInstance> rows;
    if (mode == LevelMode::NORMAL)
        rows = {events.GetUnlockLevelEventAttribute(), events.GetEventSaveFlumoAttribute(),
                events.GetSaveSquirrelsEvent(),        events.GetCollectChestnutEvent(),
                events.GetCollectStarsEvent(),         events.GetLevelRushEventAttribute()};
    else
        rows = {events.GetEventAttributeByName(Zorvik::Utils::GetLevelModeName(mode))};
    // A getter may yield null for its event. Dropping those keeps the others in order, and the
    // list may end up empty.
    std::erase(rows, nullptr);
    return rows;
}

Skeleton& AddPeekingFigure(const Kit::PopupFrame& frame, std::string_view skeleton, float scale) {
    // As the first sibling the perch is drawn behind the rest of the content, so the frame hides
    // the figure's lower part. A body 800 high puts it at y 460.
    Node& perch = Kit::Group(frame.content, "Perch", {0, frame.body.Size().y / 2 + 60}).SetAsFirstSibling();
    Kit::Icon(perch, "ui/halo", {0, -100}, 700).SetAlpha(0.6f);
    return perch.AddChild("Figure").SetLocalScale(scale).Add<Skeleton>(skeleton);
}

} // namespace ResultPopup
