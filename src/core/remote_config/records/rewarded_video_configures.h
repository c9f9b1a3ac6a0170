#pragma once

#include "core/level_mode.h"

#include <string>
#include <string_view>
#include <vector>

struct RewardedVideoByBooster {
    std::vector<std::string> boosterTypes;
    std::vector<int> levels;

    bool CheckIfContainsLevel(int level) const;
};

struct RewardedVideoByScreen {
    std::string screenName; ///< An ad placement.
    std::vector<RewardedVideoByBooster> configures;

    /// One of the level's boosters at random; empty when it has none.
    std::string GetRewardedByLevel(int level) const;
};

struct RewardedVideoByMode {
    LevelMode mode = LevelMode::NORMAL;
    std::vector<RewardedVideoByScreen> configures;
};

/// The boosters that a video earns, by mode, ad placement and level.
struct RewardedVideoConfigures {
    std::vector<RewardedVideoByMode> configures;

    /// A booster id; empty when nothing is offered.
    std::string GetBoosterVideoRewardedByScreen(std::string_view screenName, int levelIndex, LevelMode mode) const;
};
