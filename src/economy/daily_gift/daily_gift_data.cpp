/*
 * Splits each item at '|', reading "coin|50" as coin and 50; an amount that does not parse becomes
 * 0.
 */
#include "economy/daily_gift/daily_gift_data.h"

#include "core/text_parsing.h"

std::vector<RewardedItem> DailyGiftDay::RewardedItems() const {
    std::vector<RewardedItem> rewards;
    for (const std::string& item : items) {
        const std::vector<std::string> fields = TextParsing::Split(item, '|');
        rewards.emplace_back(fields.front(), TextParsing::ParseInt(fields.back()).value_or(0));
    }
    return rewards;
}
