/*
 * Reads the reward table into rows whose names are translated while loading, and finds a row by
 * its id.
 */
#include "economy/rewards/rewarded_item_configures.h"

#include "core/array_extensions.h"
#include "core/localized_table.h"
#include "engine/json/json.h"

using Engine::Json;

namespace {

RewardedItemConfigures Load() {
    RewardedItemConfigures table;
    for (const Json& row : Json::Load("tables/rewards.json")["items"].Items())
        table.rewardedItems.push_back(
            {row["type"].AsString(), Platform::Translate(row["nameTerm"].AsString()), row["icon"].AsString()});
    return table;
}

} // namespace

const RewardedItemConfigures& RewardedItemConfigures::Get() {
    return LocalizedTable(Load);
}

const RewardedItemField& RewardedItemConfigures::GetRewardedItemByType(std::string_view type) const {
    const RewardedItemField* row = ArrayExtensions::FindBy(rewardedItems, &RewardedItemField::type, type);
    // An empty table has no row to fall back on, and at(0) would throw std::out_of_range, so the
    // file must hold at least one item.
    return row ? *row : rewardedItems.at(0);
}
