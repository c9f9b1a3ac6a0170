// Seeded chance. The same seed gives the same numbers with every compiler and standard library.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace Engine {

// A stream of its own, for effects and tools that must not disturb the game's.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1) : m_state(seed) {}

    // From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    // From 0 up to but not including 1.
    float Value();

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i)
            std::swap(list[i], list[Range(0, i + 1)]);
    }
    // Throws when the list is empty.
    template <class List>
    auto& Pick(List& list) {
        return list.at(Range(0, static_cast<int>(std::size(list))));
    }

private:
    std::uint64_t Next();
    std::uint64_t m_state;
};

// The game's stream, seeded by the World.
namespace Random {
RandomGenerator& Generator();
inline int Range(int min, int max) {
    return Generator().Range(min, max);
}
inline float Range(float min, float max) {
    return Generator().Range(min, max);
}
inline float Value() {
    return Generator().Value();
}
} // namespace Random

} // namespace Engine
