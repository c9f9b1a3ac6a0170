// The series that the level being played belongs to.
#pragma once

#include <cstdint>

enum class LevelMode : std::int32_t {
    NORMAL = 0,
    DAILY_QUEST = 1,
    TREASURE_HUNT = 2,
    CLIMB_TREE = 3,
    TOURNAMENT = 4,
};
