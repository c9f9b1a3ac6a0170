#pragma once

#include "core/array_extensions.h"

#include <vector>

struct MoreMovesConfig {
    int coinPrice = 0;
    int remainBubbles = 0; ///< The bag appears once no more balls than this are left.
    int extraBubbles = 0;
};

/// What the bag of extra balls offers, purchase by purchase within one level.
struct MoreMovesConfigures {
    std::vector<MoreMovesConfig> configures;

    /// The last offer repeats. Null means that there is no offer.
    const MoreMovesConfig* GetTurnConfigure(int turn) const { return ArrayExtensions::NearestAt(configures, turn); }
};
