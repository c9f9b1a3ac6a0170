// The only source of the date and the time of day: the device's, or a virtual one that moves only when it is told to.
#pragma once

#include "platform/date_time.h"

#include <optional>

namespace Platform {

class Clock {
public:
    // With a start (in UTC) the clock is virtual, and its local time runs `virtualUtcOffset` seconds ahead.
    explicit Clock(std::optional<DateTime> virtualStart = {}, int virtualUtcOffset = 0);

    DateTime UtcNow() const;
    DateTime LocalNow() const;

    bool IsVirtual() const { return m_virtualNow.has_value(); }
    // Moves a virtual clock, backwards too. The device's clock moves by itself.
    void Advance(double seconds);

private:
    std::optional<DateTime> m_virtualNow;
    int m_virtualUtcOffset;
};

Clock& GetClock();

} // namespace Platform
