/*
 * Joins a control's own switch with the canvas groups above it. The selection is kept by the
 * EventSystem, which is asked each time.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"

namespace Engine {

void Selectable::SetInteractable(bool interactable) {
    // The new value is already stored when the listeners run, and setting the same value again
    // signals nothing.
    if (std::exchange(m_interactable, interactable) != interactable)
        onInteractableChanged(interactable);
}

bool Selectable::IsInteractable() const {
    if (!m_interactable || !IsActiveAndEnabled())
        return false;
    // Starts at the control's own node, so a group beside it counts too.
    for (Ref<Node> node = GetNode(); node; node = node->Parent())
        if (const auto group = node->Get<CanvasGroup>(); group && group->IsEnabled() && !group->Interactable())
            return false;
    return true;
}

void Selectable::Select() {
    EventSystem::Current().SetSelected(this);
}

bool Selectable::IsSelected() const {
    return EventSystem::Current().Selected().Get() == this;
}

void Selectable::Awake() {
    EventSystem::Current();
}

} // namespace Engine
