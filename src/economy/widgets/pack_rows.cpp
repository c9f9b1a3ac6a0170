/*
 * Fills a popup's reward slots from a pack and builds the slots for the boosters and the bonus.
 * AddSlots does not set coinRewardItem, which has to be assigned separately before Show, because
 * using an empty Ref throws.
 */
#include "economy/widgets/pack_rows.h"

#include "economy/packs/pack_contents.h"
#include "economy/rewards/rewarded_item_configures.h"
#include "ui/kit/kit.h"
#include "ui/widgets/gui_rewarded_item.h"

#include <fmt/format.h>

void PackRows::Show(const PackContents& contents, Sprite coinSprite, std::string_view coinPrefix) const {
    const std::optional<int> coins = contents.Coins();
    coinRewardItem->GetNode().SetActive(coins.has_value());
    if (coins)
        coinRewardItem->Configure(coinSprite, fmt::format("{}{}", coinPrefix, *coins));

    GUIRewardedItem::ShowRewards(*boosterRewardContainer, contents.Boosters());

    bonusContainer->SetActive(!contents.bonus.empty());
    if (!contents.bonus.empty()) {
        const auto& [id, amount] = contents.bonus.front();
        bonusItem->Configure(Sprite::Load(RewardedItemConfigures::Get().GetRewardedItemByType(id).icon),
                             fmt::format("x{}", amount));
    }
}

void PackRows::AddSlots(Node& row, float size) {
    boosterRewardContainer = Kit::Row(row, {}, 8);
    GUIRewardedItem::Build(*boosterRewardContainer, {}, size);

    // The panel is wider than its item by the plus sign. At size 100 it is 148 wide, and the item,
    // centred at 24, ends at 74, the panel's right edge.
    constexpr float kPlusWidth = 48;
    bonusContainer = Kit::Group(row, "Bonus", {}, {size + kPlusWidth, size});
    Kit::Number(*bonusContainer, "+", {-size / 2 - 4, 0}, 56, kPlusWidth);
    Kit::Glow(*bonusContainer, {kPlusWidth / 2, 0}, size * 1.7f);
    bonusItem = GUIRewardedItem::Build(*bonusContainer, {kPlusWidth / 2, 0}, size);
}
