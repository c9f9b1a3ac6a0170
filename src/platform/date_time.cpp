/*
 * Converts between a count of seconds and calendar fields by way of std::chrono. Results are made
 * through FromSeconds, whose limits keep the year at four digits, as the fixed-width text form
 * needs.
 */
#include "platform/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

namespace Platform {

namespace {

namespace chrono = std::chrono;

constexpr double kFirstSecond = -62135596800; // 0001-01-01T00:00:00
constexpr double kLastSecond = 253402300799;  // 9999-12-31T23:59:59

// Rounds down, not towards zero, so that times before 1970 fall on the right day: -1 second gives
// day -1, which is 1969-12-31.
chrono::sys_days DayOf(double seconds) {
    return chrono::sys_days(chrono::days(static_cast<int>(std::floor(seconds / DateTime::kSecondsPerDay))));
}

} // namespace

DateTime DateTime::FromSeconds(double secondsSince1970) {
    DateTime result;
    // NaN is tested first because std::clamp would let it through.
    result.m_seconds = std::isnan(secondsSince1970) ? 0 : std::clamp(secondsSince1970, kFirstSecond, kLastSecond);
    return result;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (text.size() != std::string_view("2027-01-04T10:00:00").size())
        return std::nullopt;
    // A field without digits reads as 0; the comparison at the end of Parse turns such text away.
    const auto field = [&](int start, int length) {
        int number = 0;
        std::from_chars(text.data() + start, text.data() + start + length, number);
        return number;
    };
    // Refuses dates such as 30 February before they are converted to a count of days.
    const chrono::year_month_day day = chrono::year(field(0, 4)) / field(5, 2) / field(8, 2);
    if (!day.ok())
        return std::nullopt;
    const chrono::sys_seconds time = chrono::sys_days(day) + chrono::hours(field(11, 2)) +
                                     chrono::minutes(field(14, 2)) + chrono::seconds(field(17, 2));
    const DateTime result = FromSeconds(static_cast<double>(time.time_since_epoch().count()));

    // A stray character or a 25th hour would not be written back the same.
    return result.ToString() == text ? std::optional(result) : std::nullopt;
}

std::string DateTime::ToString() const {
    const chrono::year_month_day day(DayOf(m_seconds));
    // The cast drops fractions of a second, so 59.9 is written as 59.
    const chrono::hh_mm_ss time(chrono::seconds(static_cast<int>(SecondsSince(Date()))));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(day.year()),
                       static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(m_seconds)).year());
}

int DateTime::DayOfYear() const {
    const chrono::sys_days newYear = chrono::year(Year()) / chrono::January / 1;
    // The difference is 0 on the first of January, hence the 1 added: 1 February gives 31 + 1 =
    // 32.
    return static_cast<int>((DayOf(m_seconds) - newYear).count()) + 1;
}

DateTime DateTime::Date() const {
    return FromSeconds(std::floor(m_seconds / kSecondsPerDay) * kSecondsPerDay);
}

} // namespace Platform
