/*
 * Gathers input as it arrives and hands it out frame by frame. BeginFrame passes on wheel, keys
 * and text all at once, while pointer events wait in a queue that may take several frames to
 * empty. The getters show what the last BeginFrame left.
 */
#include "engine/input/input.h"

#include "engine/core/run_state.h"

#include <deque>
#include <utility>
#include <vector>

namespace Engine::Input {

namespace {

struct PointerEvent {
    enum class Kind { Press, Move, Release } kind;
    Vec2 position;
};

// All input but the pointer's.
struct Extras {
    float wheel = 0;
    std::vector<Key> keys;
    std::string text;
};

struct InputState {
    std::deque<PointerEvent> events;
    Pointer pointer;
    Extras fed;
    Extras frame;
};

InputState& State() {
    return RunState<InputState>();
}

// Takes the events that fit into one frame. A press or a release gets a frame to itself, with the frame before a
// release showing the pointer held where it is let go.
void AdvancePointer(Pointer& pointer, std::deque<PointerEvent>& events) {
    using Kind = PointerEvent::Kind;
    const bool wasHeld = pointer.phase == PointerPhase::Held;
    const Vec2 before = pointer.position;
    // Began and Ended last a single frame: the first turns into Held, the second into None.
    pointer.phase = pointer.IsDown() ? PointerPhase::Held : PointerPhase::None;

    // A press and a release fed together at one spot take three frames: the press gives Began, the
    // release then waits while the phase is Held, and the third frame takes it as Ended. A press
    // while down, or a release while up, only moves the pointer.
    for (; !events.empty(); events.pop_front()) {
        const PointerEvent event = events.front();
        pointer.position = event.position;
        if (event.kind == Kind::Press && !pointer.IsDown()) {
            pointer.phase = PointerPhase::Began;
            events.pop_front();
            break;
        }
        // If the release lies elsewhere, the pointer moves there now and the event stays queued;
        // the next frame finds the positions equal and ends the press.
        if (event.kind == Kind::Release && pointer.IsDown()) {
            if (wasHeld && event.position == before) {
                pointer.phase = PointerPhase::Ended;
                events.pop_front();
            }
            break;
        }
    }
    // The jump to where a press lands is no drag, so it gives no delta.
    pointer.delta = pointer.Began() ? Vec2{} : pointer.position - before;
}

} // namespace

const Pointer& GetPointer() {
    return State().pointer;
}
float Wheel() {
    return State().frame.wheel;
}
bool WasPressed(Key key) {
    return std::ranges::count(State().frame.keys, key) > 0;
}
const std::string& TypedText() {
    return State().frame.text;
}

void FeedPress(Vec2 position) {
    State().events.push_back({PointerEvent::Kind::Press, position});
}
void FeedMove(Vec2 position) {
    State().events.push_back({PointerEvent::Kind::Move, position});
}
void FeedRelease(Vec2 position) {
    State().events.push_back({PointerEvent::Kind::Release, position});
}
void FeedWheel(float notches) {
    State().fed.wheel += notches;
}
void FeedKey(Key key) {
    State().fed.keys.push_back(key);
}
void FeedText(std::string_view text) {
    State().fed.text += text;
}
bool HasPendingEvents() {
    return !State().events.empty();
}

void BeginFrame() {
    InputState& state = State();
    state.frame = std::exchange(state.fed, {});
    AdvancePointer(state.pointer, state.events);
}

} // namespace Engine::Input
