/*
 * Brings a configured pack and a shop item into the same two lists, rewards and bonus, so that
 * code showing or granting contents need not know which of them it was given; the queries build
 * their answers from those lists on each call and leave the lists as they are.
 */
#include "economy/packs/pack_contents.h"

#include "economy/packs/iap_pack_configures.h"
#include "economy/packs/iap_shop_configures.h"
#include "economy/rewards/rewards.h"

PackContents::PackContents(const IAPPack_Data& pack) : rewards(pack.rewards), bonus(pack.bonus) {}

PackContents::PackContents(const IAPShopConfigures_ItemData& item) {
    for (const auto& [type, amount] : item.rewardItems)
        rewards.push_back({type, amount});
    for (const auto& [type, amount] : item.bonusItems)
        bonus.push_back({type, amount});
}

std::optional<int> PackContents::Coins() const {
    // Looks through the rewards alone, so coins in the bonus are not found here.
    const EventRewardData* coins = ArrayExtensions::FindBy(rewards, &EventRewardData::name, RewardId::COIN);
    return coins ? std::optional(coins->amount) : std::nullopt;
}

std::vector<EventRewardData> PackContents::Boosters() const {
    std::vector<EventRewardData> boosters = rewards;
    std::erase_if(boosters, [](const EventRewardData& reward) { return reward.name == RewardId::COIN; });
    return boosters;
}

std::vector<EventRewardData> PackContents::All() const {
    std::vector<EventRewardData> all = rewards;
    all.insert(all.end(), bonus.begin(), bonus.end());
    return all;
}
