/*
 * Open fills in the scene's popup and then queues it, so the picture and texts are ready before it
 * shows. An event with its own map appears on its own scene without a character, while the others
 * share a meadow in which their character stands.
 */
#include "events/popups/gui_up_coming_event_popup.h"

#include "engine/skeleton/skeleton.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "events/event_animation_data_configures.h"
#include "events/event_kind.h"
#include "events/live_events.h"
#include "events/widgets/event_character.h"
#include "ui/global/global_ui_manager.h"
#include "ui/screens/screen_manager.h"

#include <fmt/format.h>

void GUIUpComingEventPopup::Open(const EventInstance& eventAtt) {
    ScreenManager& manager = *GlobalUIManager::Instance().PopupManager();
    manager.GetScreenByName<GUIUpComingEventPopup>(Const::POPUP_UP_COMING_EVENT).Configure(eventAtt);
    manager.AddPopup(Const::POPUP_UP_COMING_EVENT);
}

void GUIUpComingEventPopup::Configure(const EventInstance& eventAtt) {
    // An event that cannot be found leaves the picture and texts as they were.
    if (!LiveEvents().GetEventByAttribute(eventAtt))
        return;
    const std::string& name = eventAtt->eventName;
    const bool hasOwnMap = EventKind::HasOwnMap(name);
    background->SetSprite(hasOwnMap ? "events/scene_" + name : "events/scene_meadow");
    characterAnimation->GetNode().SetActive(!hasOwnMap);
    EventCharacter::ShowInPopup(*characterAnimation, name);

    const std::string displayName = EventAnimationDataConfigures::Get().DisplayName(name);
    titleText->SetText(displayName);
    // The level comes from the event's attribute, not from its remote data.
    descriptionText->SetText(fmt::format("Unlock {} at level {}", displayName, eventAtt->triggeredLevel));
    okButton->SetActive(true);
}
