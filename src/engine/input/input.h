// The frame's input. There is one pointer: the mouse, or the first finger down.
#pragma once

#include "engine/core/math.h"

#include <string>

namespace Engine {

enum class PointerPhase { None, Began, Held, Ended };

// Positions are screen pixels from the bottom left. Every press is seen as Began, Held and Ended in frames of their
// own, however quick it was, so no step of a tap is lost.
struct Pointer {
    PointerPhase phase = PointerPhase::None;
    Vec2 position{};
    Vec2 delta{};

    bool Began() const { return phase == PointerPhase::Began; }
    bool IsDown() const { return phase == PointerPhase::Began || phase == PointerPhase::Held; }
    bool Ended() const { return phase == PointerPhase::Ended; }
};

enum class Key { Submit, Cancel, Backspace };

namespace Input {

const Pointer& GetPointer();
// Notches turned away from the player.
float Wheel();
bool WasPressed(Key key);
// UTF-8.
const std::string& TypedText();

// The window or the playtest driver feeds these at any time.
void FeedPress(Vec2 position);
void FeedMove(Vec2 position);
void FeedRelease(Vec2 position);
void FeedWheel(float notches);
void FeedKey(Key key);
void FeedText(std::string_view text);
// Whether pointer events that were fed have still to be seen by a frame.
bool HasPendingEvents();

// Only the World calls this.
void BeginFrame();

} // namespace Input

} // namespace Engine
