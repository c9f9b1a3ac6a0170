/*
 * Lets an event popup withdraw without its content being seen, and tell a final closing from an
 * interruption.
 */
#include "events/popups/event_popup.h"

#include "core/scene_names.h"
#include "engine/scene/scenes.h"
#include "ui/screens/screen_manager.h"

void EventPopup::OnAnimationIn() {
    // SkipShowing leaves the content inactive, so it has to be turned on again for a later
    // showing.
    popupContent->SetActive(true);
    GUIBasePopup::OnAnimationIn();
}

void EventPopup::HideOnceOpen() {
    StartRoutine(DoHideOnceOpen());
}

Routine EventPopup::DoHideOnceOpen() {
    // Hide closes whichever popup is current, and another may be standing over this one.
    while (screenManager && (IsTransitioning() || screenManager->Current().Get() != this))
        co_await NextFrame{};
    // A lost screen manager also ends the wait.
    HidePopup();
}

void EventPopup::SkipShowing() {
    popupContent->SetActive(false);
    HideOnceOpen();
}

bool EventPopup::WillComeBack() const {
    return screenManager && screenManager->WillShow(*this);
}

bool EventPopup::IsOnMap() {
    return Engine::Scenes::ActiveName() == SceneNames::kMap;
}
