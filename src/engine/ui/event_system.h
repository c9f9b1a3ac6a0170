// Turns the frame's input into presses, clicks, drags and keys for the interface, and holds the selection.
#pragma once

#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"

namespace Engine {

class Node;
class Selectable;

class EventSystem : public Object {
public:
    // The run's one event system. It takes its input before any Update.
    static EventSystem& Current();
    EventSystem();

    // Whether the pointer is down on something that catches it. On the frame of the release it tells what was there
    // before the click took effect.
    bool IsPointerOverUI() const { return m_pointerOverUI; }

    Ref<Selectable> Selected() const { return m_selected; }
    void SetSelected(Ref<Selectable> selectable);

private:
    void Process();
    void Press(Ref<Node> hit, const PointerEvent& event);
    void Hold(const PointerEvent& event);
    void Release(const PointerEvent& event);
    void EndPress(const PointerEvent& event);
    void ProcessKeys();

    Ref<PointerHandler> m_pressed;
    Ref<DragHandler> m_grabbed;
    Ref<Selectable> m_selected;
    Vec2 m_pressPosition{};
    bool m_dragging = false;
    bool m_pointerOverUI = false;
};

} // namespace Engine
