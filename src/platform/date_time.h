// A reading of a calendar and a clock, with no time zone of its own: seconds counted from 1970-01-01 00:00.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class DateTime {
public:
    static constexpr double kSecondsPerDay = 86400;

    DateTime() = default;
    // Kept within the years 1 to 9999, so that no stored number makes the calendar overflow.
    static DateTime FromSeconds(double secondsSince1970);
    // Reads the form that ToString writes, and nothing else.
    static std::optional<DateTime> Parse(std::string_view text);
    // "2027-01-04T10:00:00", whatever the device's region.
    std::string ToString() const;

    double Seconds() const { return m_seconds; }
    int Year() const;
    // 1 on the first of January.
    int DayOfYear() const;
    // The midnight at which this day began.
    DateTime Date() const;

    DateTime AddSeconds(double seconds) const { return FromSeconds(m_seconds + seconds); }
    DateTime AddDays(double days) const { return AddSeconds(days * kSecondsPerDay); }
    double SecondsSince(DateTime earlier) const { return m_seconds - earlier.m_seconds; }
    // Whole periods of 24 hours: 23 hours give 0.
    int WholeDaysSince(DateTime earlier) const { return static_cast<int>(SecondsSince(earlier) / kSecondsPerDay); }

    auto operator<=>(const DateTime&) const = default;

private:
    double m_seconds = 0;
};

} // namespace Platform
