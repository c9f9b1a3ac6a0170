/*
 * Keeps the unlock rows and finds one by level or by booster.
 */
#pragma once

#include "core/array_extensions.h"

#include <string>
#include <string_view>
#include <vector>

struct UnlockBoosterData {
    std::string boosterId;
    int levelIndex = 0;
    int bonusBoosterAmount = 0; ///< Given when the booster unlocks.
};

/// The level at which each booster unlocks.
struct UnlockBoosterConfigures {
    std::vector<UnlockBoosterData> configures;

    // Matches the exact level and not the levels already passed; null when nothing unlocks there.
    const UnlockBoosterData* GetUnlockBoosterDataByLevel(int level) const {
        return ArrayExtensions::FindBy(configures, &UnlockBoosterData::levelIndex, level);
    }

    // The pointer leads into the list, so do not keep it across a reload of the records.
    const UnlockBoosterData* GetUnlockBoosterDataByBooster(std::string_view boosterId) const {
        return ArrayExtensions::FindBy(configures, &UnlockBoosterData::boosterId, boosterId);
    }
};
