/*
 * Gathers the overloads of d and e, which end in the plain-text one and from there in
 * Engine::Log::Write.
 */
#pragma once

#include "engine/core/log.h"
#include "platform/date_time.h"

#include <span>
#include <string_view>

/// The game's log: `d` for debug lines and `e` for errors. Safe from any thread.
namespace Logger {

inline void d(std::string_view message) {
    Engine::Log::Write(Engine::Log::Level::Debug, message);
}
inline void e(std::string_view message) {
    Engine::Log::Write(Engine::Log::Level::Error, message);
}
inline void d(Platform::DateTime date) {
    d(date.ToString());
}

/// Writes "Used: 1 - 2 - 3 - ".
void d(std::string_view title, std::span<const int> values);

// The constraint leaves a call such as d("Used", numbers) to the span overload, with which this
// one would otherwise compete.
template <class First, class... Rest>
requires(!std::convertible_to<First, std::span<const int>>) void d(fmt::format_string<First, Rest...> format,
                                                                   First&& first, Rest&&... rest) {
    // The finished text goes to the one-argument overload, so braces that came in with an argument
    // are not read as placeholders again.
    d(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
}

template <class First, class... Rest>
void e(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    e(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
}

} // namespace Logger
