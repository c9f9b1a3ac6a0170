// The pieces of a plain list of coin packs. The shop has cards of its own and uses none of them.
#pragma once

#include "core/base_behaviour.h"
#include "economy/rewards/rewarded_item.h"

#include <optional>

struct CoinItem {
    std::vector<RewardedItem> RewardedItems;
    std::string IAPId;
    bool OnSale = false;
    std::string SaleMessage;
};

struct RewardData {
    RewardData(int rewardId, int rewardAmount) : id(rewardId), amount(rewardAmount) {}

    int id;
    int amount;
};

namespace SaveInfo {
void SaveGold(int gold);
void SaveStar(int star);
} // namespace SaveInfo

class GUICoinItem : public BaseBehaviour {
public:
    // The rewards come only with an item that was taken.
    using OnBuying = std::function<void(bool taken, const std::optional<std::vector<RewardedItem>>& rewards)>;

    static GUICoinItem& Build(Node& parent);

    // Without a price the button does nothing. Every product is booked alike, consumable or not.
    void Configure(const CoinItem& item, Sprite iconSprite, const std::string& description, const std::string& price,
                   OnBuying onBuying, bool isConsumableType);

private:
    Ref<Image> m_icon;
    Ref<Text> m_description;
    Ref<Button> m_buyButton;
};
