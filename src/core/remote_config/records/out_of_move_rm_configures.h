#pragma once

#include "core/level_mode.h"

#include <vector>

struct OOMTurnConfig {
    bool canShowVideo = false;
    int bubbleAmountByVideo = 0;
    int bubbleAmountByCoin = 0;
    int coinPrice = 0;
};

struct OOMConfig {
    std::vector<int> levels;
    std::vector<OOMTurnConfig> turns;
};

struct OOMConfigureByMode {
    LevelMode mode = LevelMode::NORMAL;
    std::vector<OOMConfig> configures;
};

/// The offers to play on when the moves have run out, by mode, level and how often that has happened.
struct OutOfMoveRMConfigures {
    std::vector<OOMConfigureByMode> configures;

    /// A mode's last entry serves every level that none of them lists.
    const OOMConfig* GetConfigureByLevel(LevelMode mode, int level) const;

    /// The last offer repeats. Null means that there is no offer.
    const OOMTurnConfig* GetTurnConfigure(LevelMode mode, int level, int turn) const;
};
