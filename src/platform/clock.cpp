/*
 * Tells the time from the virtual clock if one was set, and from the system clock otherwise.
 * LocalNow shifts the result of UtcNow.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace Platform {

Clock::Clock(std::optional<DateTime> virtualStart, int virtualUtcOffset)
    : m_virtualNow(virtualStart), m_virtualUtcOffset(virtualUtcOffset) {}

DateTime Clock::UtcNow() const {
    if (m_virtualNow)
        return *m_virtualNow;
    const std::chrono::duration<double> since1970 = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromSeconds(since1970.count());
}

DateTime Clock::LocalNow() const {
    const DateTime now = UtcNow();
    // With an offset of 3600, 10:00 UTC reads as 11:00.
    if (m_virtualNow)
        return now.AddSeconds(m_virtualUtcOffset);
    const auto time = static_cast<std::time_t>(now.Seconds());
    std::tm local{};
    // Fills tm_gmtoff with the seconds east of UTC at that very moment, daylight saving included.
    localtime_r(&time, &local);
    return now.AddSeconds(static_cast<double>(local.tm_gmtoff));
}

void Clock::Advance(double seconds) {
    if (m_virtualNow)
        m_virtualNow = m_virtualNow->AddSeconds(seconds);
}

} // namespace Platform
