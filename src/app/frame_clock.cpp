#include "app/frame_clock.h"

#include "engine/core/time.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace {

// After a stall the game goes on from where it was instead of leaping ahead.
constexpr float kLongestFrame = 0.1f;

} // namespace

FrameClock::FrameClock() : m_previous(Clock::now()), m_due(m_previous) {}

float FrameClock::Next() {
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<float> elapsed = now - std::exchange(m_previous, now);
    return std::min(elapsed.count(), kLongestFrame);
}

void FrameClock::LeaveOut(Clock::time_point from) {
    m_previous += Clock::now() - from;
}

void FrameClock::Pace() {
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / Engine::Time::TargetFrameRate();
    m_due = std::max(m_due + period, Clock::now());
    std::this_thread::sleep_until(m_due);
}
