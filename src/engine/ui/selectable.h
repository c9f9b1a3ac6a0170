// The base of the controls: something that can be switched off, hold the selection and take the submit key.
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"

namespace Engine {

class Selectable : public Component, public PointerHandler {
public:
    // The control's own switch.
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    // Active, enabled, switched on, and not switched off by a canvas group above.
    bool IsInteractable() const;

    void Select();
    bool IsSelected() const;

    // What the submit key does to the selected control.
    virtual void Submit() = 0;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

    void Awake() override;

    Signal<bool> onInteractableChanged;

private:
    bool m_interactable = true;
};

} // namespace Engine
