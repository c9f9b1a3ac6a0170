// What a pack or a shop item holds, sorted the way that cards and popups show it.
#pragma once

#include "events/event_reward_data.h"

#include <optional>
#include <vector>

struct IAPPack_Data;
struct IAPShopConfigures_ItemData;

struct PackContents {
    explicit PackContents(const IAPPack_Data& pack);
    explicit PackContents(const IAPShopConfigures_ItemData& item);

    // The first coin reward.
    std::optional<int> Coins() const;
    // The rewards other than coins.
    std::vector<EventRewardData> Boosters() const;
    // The rewards, then the bonus: all that taking it grants.
    std::vector<EventRewardData> All() const;

    std::vector<EventRewardData> rewards;
    std::vector<EventRewardData> bonus;
};
