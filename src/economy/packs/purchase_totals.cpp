/*
 * Stores the cost and the count together in one preference text, cost first, so that 120 and 3
 * become "120_3".
 */
#include "economy/packs/purchase_totals.h"

#include "core/persistence/player_pref_consts.h"
#include "core/persistence/player_pref_utils.h"
#include "core/text_parsing.h"

#include <fmt/format.h>

PurchaseTotals PurchaseTotals::Read() {
    const auto fields =
        TextParsing::Split(PlayerPrefUtils::GetString(PlayerPrefConsts::SAVE_TOTAL_COST_AND_COUNT), '_');
    if (fields.size() < 2)
        return {};
    // Both fields must parse. If either fails, both totals become 0, so Average never divides a
    // stored cost by a made-up count.
    const std::optional<int> storedCost = TextParsing::ParseCounter(fields[0]);
    const std::optional<int> storedCount = TextParsing::ParseCounter(fields[1]);
    return storedCost && storedCount ? PurchaseTotals{*storedCost, *storedCount} : PurchaseTotals{};
}

void PurchaseTotals::Write() const {
    PlayerPrefUtils::SetString(PlayerPrefConsts::SAVE_TOTAL_COST_AND_COUNT, fmt::format("{}_{}", cost, count));
}
