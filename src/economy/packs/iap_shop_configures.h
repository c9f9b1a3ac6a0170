#pragma once

#include "core/array_extensions.h"

#include <string>
#include <string_view>
#include <vector>

struct IAPShopConfigures_Reward {
    std::string type; ///< A `RewardId`.
    int amount = 0;
};

/// One card of the coin shop.
struct IAPShopConfigures_ItemData {
    std::string type; ///< Empty for a plain item; the shop marks its special cards here.
    std::string title;
    std::string banner;
    std::string productId;
    std::string productType;
    std::string description;
    int price = 0; ///< Whole dollars.
    int sortingOrder = 0;
    std::vector<IAPShopConfigures_Reward> rewardItems;
    std::vector<IAPShopConfigures_Reward> bonusItems;

    bool ContainReward(std::string_view rewardType) const {
        return ArrayExtensions::FindBy(rewardItems, &IAPShopConfigures_Reward::type, rewardType) != nullptr;
    }
};

/// The coin shop's items, from the remote text "iap_config", by ascending `sortingOrder`.
struct IAPShopConfigures {
    std::vector<IAPShopConfigures_ItemData> configures;

    const IAPShopConfigures_ItemData* GetDataByProductId(std::string_view id) const {
        return ArrayExtensions::FindBy(configures, &IAPShopConfigures_ItemData::productId, id);
    }
};
