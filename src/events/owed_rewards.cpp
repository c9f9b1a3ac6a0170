/*
 * Keeps rewards that are due in the preferences until they are granted. There are two stores: a
 * plain list for each Debt, which Set replaces and Pay grants, and a list of reached event
 * milestones, which Earn fills and which TakeEarned and the check for lapsed ones reduce. A change
 * to the milestones reads the whole list, edits it in memory and writes it back. Only Pay and
 * PayLapsedMilestones save.
 */
#include "events/owed_rewards.h"

#include "core/persistence/player_pref_consts.h"
#include "core/persistence/player_pref_utils.h"
#include "core/text_parsing.h"
#include "economy/rewards/rewards.h"
#include "events/event_prefs_attribute.h"
#include "events/event_remote_data.h"

#include <fmt/format.h>

#include <algorithm>

namespace OwedRewards {

namespace {

// Each key holds a list such as "coin:30|fire:1".
const char* KeyOf(Debt debt) {
    return debt == Debt::Milestone ? "owed_event_rewards" : "owed_daily_gift";
}

// A list such as "save_baby_flumos:4:0:coin=30,fire=1|level_rush:30:1:coin=40": the event's kind, its trigger level,
// the milestone's index and its rewards.
constexpr char kEarnedKey[] = "owed_event_milestones";

// Names are not escaped, so they must not contain any character that the stored formats use as a
// separator.
std::string WriteRewards(const std::vector<EventRewardData>& rewards, char separator, char joint) {
    std::vector<std::string> records;
    for (const EventRewardData& reward : rewards)
        records.push_back(fmt::format("{}{}{}", reward.name, joint, reward.amount));
    return fmt::to_string(fmt::join(records, std::string(1, separator)));
}

// Pieces that cannot be read are left out.
std::vector<EventRewardData> ReadRewards(std::string_view text, char separator, char joint) {
    std::vector<EventRewardData> rewards;
    if (text.empty())
        return rewards;
    for (const std::string& record : TextParsing::Split(text, separator)) {
        const std::vector<std::string> fields = TextParsing::Split(record, joint);
        // A record needs exactly two fields, the second a number: "coin:30" is kept, a lone "coin"
        // is skipped.
        if (const auto amount = fields.size() == 2 ? TextParsing::ParseInt(fields[1]) : std::nullopt)
            rewards.push_back({fields[0], *amount});
    }
    return rewards;
}

void Grant(const std::vector<EventRewardData>& rewards) {
    for (const EventRewardData& reward : rewards)
        Rewards::Grant(reward.name, reward.amount);
}

struct Milestone {
    std::string eventName;
    int triggeredLevel = 0;
    int index = 0;
    std::vector<EventRewardData> rewards;

    // The name alone is not enough, as one event may start at several trigger levels.
    bool IsOf(const EventPrefsAttribute& instance) const {
        return eventName == instance.eventName && triggeredLevel == instance.triggeredLevel;
    }
};

// Records that cannot be read are left out.
std::vector<Milestone> ReadEarned() {
    std::vector<Milestone> milestones;
    const std::string stored = PlayerPrefUtils::GetString(kEarnedKey);
    if (stored.empty())
        return milestones;
    for (const std::string& record : TextParsing::Split(stored, '|')) {
        // The rewards inside a record use ',' and '=', so these splits leave them whole: the
        // fourth field of "level_rush:30:1:coin=40" is "coin=40".
        const std::vector<std::string> fields = TextParsing::Split(record, ':');
        if (fields.size() != 4 || fields[0].empty())
            continue;
        const std::optional<int> level = TextParsing::ParseInt(fields[1]);
        const std::optional<int> index = TextParsing::ParseInt(fields[2]);
        // Rewards that cannot be read do not drop the record; it then has fewer of them, or none.
        if (level && index && *index >= 0)
            milestones.push_back({fields[0], *level, *index, ReadRewards(fields[3], ',', '=')});
    }
    return milestones;
}

void WriteEarned(const std::vector<Milestone>& milestones) {
    // Removing the key lets GrantLapsedMilestones leave early on its HasKey check.
    if (milestones.empty()) {
        PlayerPrefUtils::DeleteKey(kEarnedKey);
        return;
    }
    std::vector<std::string> records;
    for (const Milestone& milestone : milestones)
        records.push_back(fmt::format("{}:{}:{}:{}", milestone.eventName, milestone.triggeredLevel, milestone.index,
                                      WriteRewards(milestone.rewards, ',', '=')));
    PlayerPrefUtils::SetString(kEarnedKey, fmt::to_string(fmt::join(records, "|")));
}

// The event has ended, or its progress is past them. True when it granted any.
bool GrantLapsedMilestones() {
    // Until the instances have their own key, none of them can be told apart from one that has ended.
    if (!PlayerPrefUtils::HasKey(kEarnedKey) || !PlayerPrefUtils::HasKey(PlayerPrefConsts::SAVE_ACTIVE_EVENTS))
        return false;
    std::vector<Milestone> milestones = ReadEarned();

    // The running instances as the last save left them, which is what a restart would find.
    const auto running =
        EventPrefsAttribute::FromStoredRecords(PlayerPrefUtils::GetString(PlayerPrefConsts::SAVE_ACTIVE_EVENTS));
    // A milestone waits while its instance runs with a progress no higher than its index. At
    // progress 2, milestones 2 and 3 still wait and milestone 1 has lapsed.
    const auto isAwaitingPopup = [&](const Milestone& milestone) {
        return std::ranges::any_of(running, [&](const auto& stored) {
            const EventPrefsAttribute& instance = stored.second;
            return milestone.IsOf(instance) && instance.progress <= milestone.index;
        });
    };
    // The waiting milestones move to the front; the returned range is the rest, the lapsed ones at
    // the end.
    const auto lapsed = std::ranges::stable_partition(milestones, isAwaitingPopup);
    if (lapsed.empty())
        return false;
    // `lapsed` points into `milestones`, so the grants have to come before the erase.
    for (const Milestone& milestone : lapsed)
        Grant(milestone.rewards);
    milestones.erase(lapsed.begin(), lapsed.end());
    WriteEarned(milestones);
    return true;
}

} // namespace

void Set(const std::vector<EventRewardData>& rewards, Debt debt) {
    PlayerPrefUtils::SetString(KeyOf(debt), WriteRewards(rewards, '|', ':'));
}

void Forget(Debt debt) {
    PlayerPrefUtils::DeleteKey(KeyOf(debt));
}

void Pay(Debt debt) {
    bool isChanged = false;
    if (PlayerPrefUtils::HasKey(KeyOf(debt))) {
        const std::string owed = PlayerPrefUtils::GetString(KeyOf(debt));
        // The text has been copied out before its key goes. With the key gone first, a Pay reached
        // from within Grant would find nothing to grant twice.
        Forget(debt);
        Grant(ReadRewards(owed, '|', ':'));
        isChanged = true;
    }
    // The call stands to the left of ||, because the short circuit would otherwise skip it
    // whenever the plain list had been paid.
    if (debt == Debt::Milestone)
        isChanged = GrantLapsedMilestones() || isChanged;
    if (isChanged)
        PlayerPrefUtils::Save();
}

void PayLapsedMilestones() {
    if (GrantLapsedMilestones())
        PlayerPrefUtils::Save();
}

void Earn(const EventPrefsAttribute& instance, const EventRemoteData& event) {
    std::vector<Milestone> milestones = ReadEarned();
    const std::size_t before = milestones.size();
    // Starts at the first unpaid milestone and ends at one that is out of reach or does not exist,
    // since CanGetReward is false for both; that also keeps the index into `conditions` valid.
    // With times 5, 10, 20, progress 1 and 12 points, only milestone 1 is considered.
    for (int index = std::max(instance.progress, 0); event.CanGetReward(index, instance.progressPoint); ++index) {
        const bool isOwed = std::ranges::any_of(
            milestones, [&](const Milestone& owed) { return owed.IsOf(instance) && owed.index == index; });
        // A milestone that is already owed keeps the rewards it was recorded with, even if the
        // event's configuration has changed since.
        if (!isOwed)
            milestones.push_back({instance.eventName, instance.triggeredLevel, index, event.conditions[index].rewards});
    }
    // Records are only added here, so an equal size means that there is nothing to write.
    if (milestones.size() != before)
        WriteEarned(milestones);
}

std::optional<std::vector<EventRewardData>> FindEarned(const EventPrefsAttribute& instance, int milestone) {
    // ReadEarned returns a fresh list, so moving the rewards out of it leaves the stored record as
    // it was.
    for (Milestone& owed : ReadEarned())
        if (owed.IsOf(instance) && owed.index == milestone)
            return std::move(owed.rewards);
    return std::nullopt;
}

bool TakeEarned(const EventPrefsAttribute& instance, int milestone) {
    std::vector<Milestone> milestones = ReadEarned();
    const std::size_t removed = std::erase_if(
        milestones, [&](const Milestone& owed) { return owed.IsOf(instance) && owed.index == milestone; });
    if (removed > 0)
        WriteEarned(milestones);
    return removed > 0;
}

} // namespace OwedRewards
