#include "engine/ui/event_system.h"

#include "engine/core/run_state.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/hit_map.h"
#include "engine/ui/selectable.h"

namespace Engine {

namespace {

// How far the pointer may wander and still press, as a share of the screen's width.
constexpr float kDragThreshold = 0.02f;

} // namespace

EventSystem& EventSystem::Current() {
    return RunState<EventSystem>();
}

EventSystem::EventSystem() {
    World::Current().onInput.Connect(this, &EventSystem::Process);
}

void EventSystem::SetSelected(Ref<Selectable> selectable) {
    if (selectable == m_selected)
        return;
    if (const Ref<Selectable> previous = std::exchange(m_selected, selectable))
        previous->OnDeselect();
    if (m_selected && m_selected == selectable)
        m_selected->OnSelect();
}

void EventSystem::Process() {
    const Pointer& pointer = Input::GetPointer();
    const PointerEvent event{pointer.position, pointer.delta};
    const bool touching = pointer.phase != PointerPhase::None;
    const Ref<Node> hit = touching || Input::Wheel() != 0 ? HitMap().NodeAt(pointer.position) : nullptr;
    m_pointerOverUI = touching && hit;

    if (pointer.Began())
        Press(hit, event);
    else if (pointer.Ended())
        Release(event);
    else if (touching)
        Hold(event);

    if (Input::Wheel() != 0)
        if (const auto scroller = HitMap::HandlerOf<DragHandler>(hit))
            scroller->OnWheel(Input::Wheel());
    ProcessKeys();
}

void EventSystem::Press(Ref<Node> hit, const PointerEvent& event) {
    m_pressPosition = event.position;
    m_dragging = false;
    m_grabbed = HitMap::HandlerOf<DragHandler>(hit);
    m_pressed = HitMap::HandlerOf<PointerHandler>(hit);

    const Ref<Selectable> control = m_pressed.As<Selectable>();
    SetSelected(control && control->IsInteractable() ? control : nullptr);
    if (m_grabbed)
        m_grabbed->OnGrab();
    if (m_pressed)
        m_pressed->OnPointerDown(event);
}

void EventSystem::Hold(const PointerEvent& event) {
    if (!m_grabbed)
        return;
    if (!m_dragging) {
        if (!m_grabbed->CanDrag() || Distance(event.position, m_pressPosition) < kDragThreshold * Screen::Width())
            return;
        m_dragging = true;
        EndPress(event);
    }
    m_grabbed->OnDrag(event);
}

void EventSystem::Release(const PointerEvent& event) {
    // A flick may cover all its distance in the frame of the release.
    if (event.delta != Vec2{})
        Hold(event);
    if (const auto grabbed = std::exchange(m_grabbed, nullptr); grabbed && m_dragging)
        grabbed->OnEndDrag();

    const Ref<PointerHandler> pressed = m_pressed;
    const bool stayedPut = Distance(event.position, m_pressPosition) < kDragThreshold * Screen::Width();
    EndPress(event);
    if (!pressed)
        return;
    // Looked up afresh, because a button has grown back to its full size by now.
    const HitMap hits;
    const bool overIt = HitMap::HandlerOf<PointerHandler>(hits.NodeAt(event.position)) == pressed;
    // A finger that stayed where it pressed meant that control, even if the control slid away beneath it meanwhile, as
    // a menu that is still coming in does; unless it has since been covered.
    const Ref<Selectable> control = pressed.As<Selectable>();
    if (overIt || (stayedPut && control && hits.PointOf(*control)))
        pressed->OnPointerClick(event);
}

void EventSystem::EndPress(const PointerEvent& event) {
    if (const auto pressed = std::exchange(m_pressed, nullptr))
        pressed->OnPointerUp(event);
}

void EventSystem::ProcessKeys() {
    const bool submit = Input::WasPressed(Key::Submit);
    // The selection may be left behind under a popup, and a key must not reach what a finger cannot.
    if (!(submit || Input::WasPressed(Key::Cancel)) || !m_selected || !HitMap().PointOf(*m_selected))
        return;
    if (submit)
        m_selected->Submit();
    else if (const auto handler = HitMap::HandlerOf<CancelHandler>(m_selected->GetNode()))
        handler->OnCancel();
}

} // namespace Engine
