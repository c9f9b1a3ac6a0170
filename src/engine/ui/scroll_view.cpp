/*
 * Turns drags, wheel notches and leftover speed into one offset along the view's axis. The offset
 * has no field of its own: it is read back from the content's anchored position, and drag, wheel
 * and glide all write it through SetOffset, which clamps it. OnDrag builds up the speed that
 * LateUpdate spends once the drag has ended.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"

namespace Engine {

namespace {

constexpr float kWheelStep = 90;
// The share of a glide's speed that is left after a second.
constexpr float kGlideRetention = 0.1f;
constexpr float kRestingSpeed = 5;
// How quickly, per second, the speed forgets the earlier moves of a drag: a finger that stops leaves no glide.
constexpr float kSpeedResponse = 20;

// Scrolling on moves the content up, or to the left.
float SignOf(Axis axis) {
    return axis == Axis::Vertical ? 1.0f : -1.0f;
}

} // namespace

ScrollView::ScrollView(Node& content, Axis axis) : m_content(content), m_axis(axis) {
    const Vec2 edge = axis == Axis::Vertical ? Anchor::kTop : Anchor::kLeft;
    content.SetAnchor(edge).SetPivot(edge).At(0, 0);
}

float ScrollView::NormalizedPosition() const {
    return Range() > 0 ? Clamp01(Offset() / Range()) : 0;
}

void ScrollView::SetNormalizedPosition(float position) {
    m_velocity = 0;
    SetOffset(position * Range());
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vec2 worldDelta = event.delta * (Camera::MainView().Height() / Screen::Height());
    const float step = SignOf(m_axis) * Along(GetNode().LocalToWorld().Inverse().ApplyToVector(worldDelta), m_axis);
    m_dragging = true;
    SetOffset(Offset() + step);
    // A frame of no length would divide by zero. The newest step weighs 20 times the frame's
    // seconds: a fifth at 0.01 s, and all of it from 0.05 s on.
    if (const float seconds = Time::RealDelta(); seconds > 0)
        m_velocity = Lerp(m_velocity, step / seconds, Clamp01(kSpeedResponse * seconds));
}

void ScrollView::OnWheel(float notches) {
    m_velocity = 0;
    SetOffset(Offset() - notches * kWheelStep);
}

void ScrollView::Awake() {
    EventSystem::Current();
}

void ScrollView::LateUpdate() {
    if (m_dragging)
        return;
    // Runs even at rest, so that content or a view that has changed size is clamped again.
    const float wanted = Offset() + m_velocity * Time::RealDelta();
    SetOffset(wanted);
    m_velocity *= std::pow(kGlideRetention, Time::RealDelta());
    // A clamped offset differs from the wanted one: the glide has hit an end and stops there.
    if (Offset() != wanted || std::abs(m_velocity) < kRestingSpeed)
        m_velocity = 0;
}

void ScrollView::OnDisable() {
    m_dragging = false;
    m_velocity = 0;
}

float ScrollView::Range() const {
    return std::max(Along(m_content->Size() - GetNode().Size(), m_axis), 0.0f);
}

float ScrollView::Offset() const {
    return SignOf(m_axis) * Along(m_content->AnchoredPosition(), m_axis);
}

void ScrollView::SetOffset(float offset) {
    Vec2 position = m_content->AnchoredPosition();
    // An offset of 90 puts vertical content at y = 90 and horizontal content at x = -90. Offset()
    // undoes the sign with the same factor.
    Along(position, m_axis) = SignOf(m_axis) * std::clamp(offset, 0.0f, Range());
    m_content->SetAnchoredPosition(position);
}

} // namespace Engine
