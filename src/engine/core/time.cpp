/*
 * Keeps one clock per run, which Advance moves on and the getters read, so the time stays the same
 * throughout a frame.
 */
#include "engine/core/time.h"

#include "engine/core/run_state.h"

#include <algorithm>

namespace Engine::Time {

namespace {

struct Clock {
    float delta = 0;
    float realDelta = 0;
    // A float that has reached 131072 seconds can only move in steps of 1/64, about a whole frame,
    // so the sums are doubles.
    double now = 0;
    double realNow = 0;
    std::uint64_t frame = 0;
    float scale = 1;
    int targetFrameRate = 60;
};

Clock& State() {
    return RunState<Clock>();
}

} // namespace

float Delta() {
    return State().delta;
}
double Now() {
    return State().now;
}
float RealDelta() {
    return State().realDelta;
}
double RealNow() {
    return State().realNow;
}
std::uint64_t Frame() {
    return State().frame;
}
float Scale() {
    return State().scale;
}
void SetScale(float scale) {
    State().scale = std::max(scale, 0.0f);
}
int TargetFrameRate() {
    return State().targetFrameRate;
}
void SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = std::max(framesPerSecond, 1);
}

void Advance(float realSeconds) {
    Clock& clock = State();
    clock.realDelta = realSeconds;
    // A scale set during a frame first counts here: at 0.5, 0.02 real seconds add 0.01 to game
    // time.
    clock.delta = realSeconds * clock.scale;
    clock.realNow += clock.realDelta;
    clock.now += clock.delta;
    ++clock.frame;
}

} // namespace Engine::Time
