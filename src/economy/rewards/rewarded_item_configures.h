#pragma once

#include <string>
#include <string_view>
#include <vector>

/// How one reward id is shown.
struct RewardedItemField {
    std::string type;
    std::string name; ///< In the player's language.
    std::string icon; ///< A sprite name.
};

/// The table "tables/rewards.json", which every popup that shows rewards takes its names and icons from.
struct RewardedItemConfigures {
    std::vector<RewardedItemField> rewardedItems;

    static const RewardedItemConfigures& Get();

    /// The first row stands in for an id that has none.
    const RewardedItemField& GetRewardedItemByType(std::string_view type) const;
};
