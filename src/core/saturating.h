#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// Arithmetic for counters, which stop at the limits of an int instead of wrapping around.
namespace Saturating {

constexpr int Narrow(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int Add(int a, int b) {
    return Narrow(std::int64_t{a} + b);
}
// A counter of the player's: never below 0, and at most what an int holds.
constexpr int AddToCounter(int counter, int amount) {
    return std::max(0, Add(counter, amount));
}
// A counter of the player's that is held as a real: its whole value, from 0 to the most an int holds; 0 for NaN.
constexpr int CounterOf(double real) {
    if (!(real > 0))
        return 0;
    return real >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(real);
}
constexpr int Multiply(int a, int b) {
    return Narrow(std::int64_t{a} * b);
}

} // namespace Saturating
