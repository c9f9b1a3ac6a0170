#pragma once

#include "core/base_behaviour.h"

#include <vector>

/// Sorts the player into a user type by the balls that the first segmented wins took, and afterwards moves the type
/// with runs of wins and losses.
class UserTypeHandler : public BaseBehaviour {
public:
    enum class GameState { WIN, LOSE };

    /// Call once at the end of every level. Only normal levels with a segmentation count.
    void HandleGameComplete(GameState state, int level, int usedBallAmount);

    /// The mean, with halves rounded to the even neighbour.
    static int CalculateUserTypeFromMultipleTypes(const std::vector<int>& types);
};
