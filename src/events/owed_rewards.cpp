#include "events/owed_rewards.h"

#include "core/persistence/player_pref_utils.h"
#include "core/text_parsing.h"
#include "economy/rewards/rewards.h"

#include <fmt/format.h>

namespace OwedRewards {

namespace {

// Each key holds a list such as "coin:30|fire:1".
const char* KeyOf(Debt debt) {
    return debt == Debt::Milestone ? "owed_event_rewards" : "owed_daily_gift";
}

} // namespace

void Set(const std::vector<EventRewardData>& rewards, Debt debt) {
    std::vector<std::string> records;
    for (const EventRewardData& reward : rewards)
        records.push_back(fmt::format("{}:{}", reward.name, reward.amount));
    PlayerPrefUtils::SetString(KeyOf(debt), fmt::to_string(fmt::join(records, "|")));
}

void Forget(Debt debt) {
    PlayerPrefUtils::DeleteKey(KeyOf(debt));
}

void Pay(Debt debt) {
    if (!PlayerPrefUtils::HasKey(KeyOf(debt)))
        return;
    const std::string owed = PlayerPrefUtils::GetString(KeyOf(debt));
    Forget(debt);
    for (const std::string& record : TextParsing::Split(owed, '|')) {
        const std::vector<std::string> fields = TextParsing::Split(record, ':');
        if (const auto amount = fields.size() == 2 ? TextParsing::ParseInt(fields[1]) : std::nullopt)
            Rewards::Grant(fields[0], *amount);
    }
    PlayerPrefUtils::Save();
}

} // namespace OwedRewards
