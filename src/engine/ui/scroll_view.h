// Moves a larger content node behind its own rectangle by drag, glide and wheel. A Clip beside it hides the rest.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/axis.h"
#include "engine/ui/event_handlers.h"

namespace Engine {

// The content is a child. The view hangs it from its top (or left) edge, and keeps it within bounds whoever moves it.
class ScrollView : public Component, public DragHandler {
public:
    explicit ScrollView(Node& content, Axis axis = Axis::Vertical);

    Node& Content() const { return *m_content; }
    // From 0, showing the content's top (or left) end, to 1.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    bool CanDrag() const override { return Range() > 0; }
    void OnGrab() override { m_velocity = 0; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag() override { m_dragging = false; }
    void OnWheel(float notches) override;

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    // How far the content can be scrolled, and how far it is.
    float Range() const;
    float Offset() const;
    void SetOffset(float offset);

    Ref<Node> m_content;
    Axis m_axis;
    float m_velocity = 0;
    bool m_dragging = false;
};

} // namespace Engine
