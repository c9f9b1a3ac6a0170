// The time steps of a game drawn in a window: the wall-clock time since the last frame, cut short after a stall, and
// paced to the game's target frame rate. Time that the loop spends on what the game does not see, such as making a
// new scene's pages ready under its cover, can be left out, so that no animation leaps over it.
#pragma once

#include <chrono>

class FrameClock {
public:
    using Clock = std::chrono::steady_clock;

    FrameClock();

    // The step for the frame that is about to run, in seconds.
    float Next();
    // What has passed since `from` is not given to the game.
    void LeaveOut(Clock::time_point from);
    // Sleeps until the next frame is due.
    void Pace();

private:
    Clock::time_point m_previous;
    Clock::time_point m_due;
};
