#include "events/owed_rewards.h"

#include "core/persistence/player_pref_utils.h"
#include "core/text_parsing.h"
#include "economy/rewards/rewards.h"

#include <fmt/format.h>

namespace OwedRewards {

namespace {

// Holds a list such as "coin:30|fire:1".
constexpr char kKey[] = "owed_event_rewards";

} // namespace

void Set(const std::vector<EventRewardData>& rewards) {
    std::vector<std::string> records;
    for (const EventRewardData& reward : rewards)
        records.push_back(fmt::format("{}:{}", reward.name, reward.amount));
    PlayerPrefUtils::SetString(kKey, fmt::to_string(fmt::join(records, "|")));
}

void Pay() {
    if (!PlayerPrefUtils::HasKey(kKey))
        return;
    const std::string owed = PlayerPrefUtils::GetString(kKey);
    PlayerPrefUtils::DeleteKey(kKey);
    for (const std::string& record : TextParsing::Split(owed, '|')) {
        const std::vector<std::string> fields = TextParsing::Split(record, ':');
        if (const auto amount = fields.size() == 2 ? TextParsing::ParseInt(fields[1]) : std::nullopt)
            Rewards::Grant(fields[0], *amount);
    }
    PlayerPrefUtils::Save();
}

} // namespace OwedRewards
