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
constexpr int Multiply(int a, int b) {
    return Narrow(std::int64_t{a} * b);
}

} // namespace Saturating
