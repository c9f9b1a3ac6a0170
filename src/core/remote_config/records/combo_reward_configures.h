#pragma once

#include "core/level_mode.h"

#include <string>
#include <vector>

struct ComboRewardConfigures_Rewards {
    std::vector<int> levels;
    std::vector<std::string> boosterTypes;
};

struct ComboRewardConfigures_Modes {
    LevelMode levelMode = LevelMode::NORMAL;
    int levelUnlockCombo = 0;
    std::vector<ComboRewardConfigures_Rewards> configures;
};

/// When the combo unlocks, and the levels whose combo boosters are chosen remotely.
struct ComboRewardConfigures {
    std::vector<ComboRewardConfigures_Modes> configures;

    /// 0 for a mode without an entry.
    int GetLevelUnlockByMode(LevelMode mode) const;

    /// Booster ids; null when the level's own list applies.
    const std::vector<std::string>* GetComboRewardByLevel(int level, LevelMode mode) const;
};
