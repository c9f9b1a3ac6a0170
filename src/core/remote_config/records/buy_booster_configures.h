#pragma once

#include "core/array_extensions.h"

#include <string>
#include <string_view>
#include <vector>

struct BuyBoosterPrice {
    int amount = 0;
    int price = 0; ///< Coins.
};

struct BuyBoosterData {
    std::string boosterType;
    std::vector<BuyBoosterPrice> prices;
};

/// The packs in which each booster is sold for coins.
struct BuyBoosterConfigures {
    std::vector<BuyBoosterData> configures;

    const BuyBoosterData* GetConfiguresByBoosterType(std::string_view type) const {
        return ArrayExtensions::FindBy(configures, &BuyBoosterData::boosterType, type);
    }
};
