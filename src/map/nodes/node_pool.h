// The rules by which a fixed number of nodes covers a map of any length, for the spawners of all maps.
#pragma once

#include "core/base_behaviour.h"

#include <algorithm>
#include <optional>

namespace NodePool {

// Where the members of a pool wait while they are not in use.
constexpr Vec2 kParked{-1000, 0};

// The index of the first level of the window about `focus`. Near either end the window stays full.
inline int WindowStart(int focus, int poolSize, int levelCount) {
    return std::clamp(focus - poolSize / 2, 0, std::max(levelCount - poolSize, 0));
}

// The level that a node takes once it has fallen more than `reach` behind the camera, if there is such a level.
inline std::optional<int> RecycledLevel(int level, float heightAboveCamera, float reach, int poolSize, int levelCount) {
    if (level == 0 || std::abs(heightAboveCamera) <= reach)
        return {};
    const int candidate = heightAboveCamera < 0 ? level + poolSize : level - poolSize;
    return candidate >= 1 && candidate <= levelCount ? std::optional(candidate) : std::nullopt;
}

// Whether the camera has travelled more than `range` up or down from `lastPosition`, which then catches up.
inline bool HasTravelled(Vec2& lastPosition, Vec2 position, float range) {
    if (std::abs(position.y - lastPosition.y) <= range)
        return false;
    lastPosition = position;
    return true;
}

// The member that shows the level; empty when none does.
template <class Pool>
typename Pool::value_type FindLevel(const Pool& pool, int level) {
    const auto found = std::ranges::find_if(pool, [level](const auto& node) { return node->LevelId() == level; });
    return found == pool.end() ? nullptr : *found;
}

} // namespace NodePool
