/*
 * Takes a screen through its life: OnActivated starts the way in, OnDeactivated the way out, and
 * the two End methods finish them. isVisible changes when a transition starts, while the
 * isTransitioning flags last until the matching End. Input has two separate switches, the raycasts
 * of canvasGroup and the lock. Work that has to wait runs as a routine on the manager and tests
 * its Ref to the screen again after waiting.
 */
#include "ui/screens/base_screen.h"

#include "core/logger.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "ui/screens/cancel_trigger.h"
#include "ui/screens/screen_manager.h"

namespace ScreenMgr {

void BaseScreen::Initialize(ScreenManager& manager, bool isCopy) {
    isDuplicate = isCopy;
    screenManager = manager;
    if (!isInit && !canvasGroup)
        canvasGroup = GetNode().GetInChildren<CanvasGroup>(true);
    InteractionsEnabled(false);
    GetNode().SetActive(false);
    isVisible = isTransitioningIn = isTransitioningOut = false;

    // cancelSelection has to be set before this point, or the triggers get no action. Which
    // element it names is read at each key press.
    if (!cancelSelection)
        return;
    for (const Ref<CancelTrigger>& trigger : GetNode().GetAllInChildren<CancelTrigger>(true))
        trigger->SetCancelAction(WhileAlive([this] { SelectOrInvokeButton(*cancelSelection); }));
}

void BaseScreen::OnActivated() {
    GetNode().SetActive(true).SetAsLastSibling();
    SetLocked(false);
    // The screen was only covered, so it gets its input back without a second animation or OnShow.
    if (isVisible) {
        screenManager->StartRoutine(DoEnableInteractions(this, true));
        return;
    }
    // Set before OnAnimationIn, whose default version ends at once: set afterwards,
    // isTransitioningIn would stay true.
    isInit = isTransitioningIn = isVisible = true;
    OnAnimationIn();
    OnShow();
    onShow(this);
}

void BaseScreen::OnDeactivated(bool hide, bool destroy) {
    if (!isInit)
        return;
    if (!hide) {
        if (isVisible)
            screenManager->StartRoutine(DoEnableInteractions(this, false));
        return;
    }
    // Noted before the visibility test, so a copy that is already sliding out is still destroyed
    // at its end.
    canBeDestroyed = canBeDestroyed || destroy;
    // A second request to hide ends here and does not restart the animation.
    if (!std::exchange(isVisible, false))
        return;
    isTransitioningIn = false;
    isTransitioningOut = true;
    SetLocked(true);
    InteractionsEnabled(false);
    OnAnimationOut();
    OnHide();
}

int BaseScreen::CompareTo(const BaseScreen& other) const {
    return layerPriority == other.layerPriority ? 0 : layerPriority < other.layerPriority ? -1 : 1;
}

void BaseScreen::OnAnimationInEnd() {
    InteractionsEnabled(true);
    isTransitioningIn = false;
}

void BaseScreen::OnAnimationOutEnd() {
    GetNode().SetActive(false);
    isTransitioningOut = false;
    // A copy that was hidden only to make room for another screen has canBeDestroyed false and
    // survives to come back. Registered screens are kept in either case.
    if (isDuplicate && canBeDestroyed)
        GetNode().Destroy();
    onHide(this);
    Invoke(onAnimationOutEnd);
}

void BaseScreen::InteractionsEnabled(bool enabled) {
    if (canvasGroup)
        canvasGroup->SetBlocksRaycasts(enabled);
    if (enabled && screenManager)
        screenManager->StartRoutine(DoSelect(this));
}

void BaseScreen::SetLocked(bool locked) {
    m_locked = locked;
    // On the screen's own node, so that it reaches a button on the shadow and the submit key too.
    GetNode().GetOrAdd<CanvasGroup>().SetInteractable(!locked);
}

Routine BaseScreen::DoEnableInteractions(Ref<BaseScreen> screen, bool enabled) {
    // Waits the transition out, because OnAnimationInEnd enables input and would undo a switch-off
    // made during the slide.
    while (screen && screen->IsTransitioning())
        co_await EndOfFrame{};
    if (screen)
        screen->InteractionsEnabled(enabled);
}

Routine BaseScreen::DoSelect(Ref<BaseScreen> screen) {
    co_await EndOfFrame{};
    if (!screen || !screen->isVisible)
        co_return;
    // What the player had selected before comes first, then the default, then the first element
    // that can be used.
    if (screen->selectedObject)
        SetSelected(screen->selectedObject);
    else if (screen->defaultSelection)
        SetSelected(screen->defaultSelection);
    else
        SetSelected(FindFirstEnabledSelectable(screen->GetNode()));
}

void BaseScreen::SetSelected(Ref<Selectable> element) {
    Engine::EventSystem::Current().SetSelected(element);
}

void BaseScreen::SelectOrInvokeButton(Selectable& element) const {
    if (IsTransitioning())
        return;
    // With instantCancelButton one press of cancel submits the element. Without it the first press
    // selects and the second submits.
    if (screenManager->instantCancelButton || element.IsSelected())
        element.Submit();
    else
        SetSelected(element);
}

Ref<Engine::Selectable> BaseScreen::FindFirstEnabledSelectable(const Node& node) {
    for (const Ref<Selectable>& selectable : node.GetAllInChildren<Selectable>())
        if (selectable->IsInteractable())
            return selectable;
    return {};
}

void BaseScreen::Debug(std::string_view text) {
    Logger::d("BaseScreen: <b>{}</b>", text);
}

} // namespace ScreenMgr
