/*
 * Steps a 64-bit counter and scrambles it into numbers, from which the integer and float ranges
 * are cut.
 */
#include "engine/core/random.h"

#include "engine/core/run_state.h"

namespace Engine {

// SplitMix64. The standard distributions are not used because their results differ between libraries.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t z = m_state += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min)
        return min;
    // Taken in 64 bits, as the distance from INT_MIN to INT_MAX would overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomGenerator::Range(float min, float max) {
    return min + (max - min) * Value();
}

float RandomGenerator::Value() {
    constexpr int kFloatBits = 24;
    // 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and nothing rounds
    // up to 1.
    return static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

RandomGenerator& Random::Generator() {
    return RunState<RandomGenerator>();
}

} // namespace Engine
