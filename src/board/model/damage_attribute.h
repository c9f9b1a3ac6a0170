// When and how a ball is hit in the current turn. Times count from the start of the turn's pop sequence.
#pragma once

#include <cstdint>

enum class DamageType : std::int32_t {
    NONE = 0,
    DROP = 1,
    NORMAL_POP = 2,
    FIRE_POP = 3,
    LIGHTING_POP = 4,
    ROCKET_POP = 5,
    RAINBOW_POP = 6,
    PRICKLY_POP = 7,
};

struct DamageAttribute {
    float damageTime = 0;
    DamageType damageType = DamageType::NONE;
    /// The time at which the pop effect ends, not its length.
    float damageExplodingDuration = 0;

    void Reset() { *this = {}; }
    void Clone(float time, DamageType type, float effectDuration) { *this = {time, type, time + effectDuration}; }
    void Clone(const DamageAttribute& attribute) { *this = attribute; }

    bool IsHit() const { return damageType != DamageType::NONE; }
};
