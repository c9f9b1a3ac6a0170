/*
 * Decides when the money tree may be harvested and keeps its progress across sessions. ParseData
 * must run before Configure, which matches the saved tree against the parsed ones or chooses a new
 * one. The state is not stored but worked out on demand from the start time, two progress counters
 * and two flags. Harvesting, renewing and choosing a tree write these to the preferences.
 */
#include "economy/money_tree/money_tree_configures.h"

#include "core/array_extensions.h"
#include "core/logger.h"
#include "core/persistence/player_pref_utils.h"
#include "core/remote_config/remote_config_manager.h"
#include "core/remote_config/remote_values.h"
#include "core/utils.h"
#include "economy/offers/iap_script_const.h"
#include "economy/packs/iap_pack_configures.h"
#include "economy/rewards/rewards.h"
#include "economy/triggers/action_trigger_manager.h"
#include "events/event_remote_configures.h"

using ArrayExtensions::FindBy;
using Engine::Json;
using namespace Zorvik::Utils;

namespace {

constexpr char kKey[] = "money_tree";

// The day count is replaced but the rewards are appended, so two entries of one type give the last
// length and the rewards of both.
void ReadPeriod(const Json& config, int& dayCount, std::vector<EventRewardData>& rewards) {
    dayCount = RemoteValues::Price(config, "day");
    std::ranges::move(RemoteValues::RewardList(config["reward"], kKey), std::back_inserter(rewards));
}

} // namespace

void MoneyTreeConfigures::ParseData(std::string_view jsonData) {
    for (const Json& entry : RemoteValues::Entries(jsonData, kKey)) {
        MoneyTree_Data tree{.refId = entry["ref_id"].AsInt(),
                            .productId = entry["product_id"].AsString(),
                            .actionTriggers = ActionTriggers::ListFromRemote(entry["action_trigger"])};
        // The tree joins the list only when this returns true. A config of any type other than the
        // two below is skipped, and a period with no entry keeps a length of 0.
        const bool hasPeriods = RemoteValues::KeepUnlessRefused(kKey, entry, [&] {
            for (const Json& config : entry["config"].Items()) {
                const std::string type = config["type"].AsString();
                if (type == "trial")
                    ReadPeriod(config, tree.trialModeDayCount, tree.trailModeRewards);
                else if (type == "fee")
                    ReadPeriod(config, tree.payModeDayCount, tree.payModeRewards);
            }
        });
        if (hasPeriods)
            configures.push_back(std::move(tree));
    }
}

void MoneyTreeConfigures::Configure() {
    if (!RemoteConfigManager::Instance().EventConfigures().GetMoneyTreeEvent())
        return;

    currentData = ParseActivatedData();
    if (currentData) {
        EndExpiredPeriod();
    } else {
        // Reading the save may have set this flag even though its tree was not found. Left true
        // without a paid period, it would make GetState report the newly chosen tree as LOCKED.
        m_endedTrialMode = false;
        HandleConditions();
    }
    m_hasInitialized = true;
}

MoneyTree_State MoneyTreeConfigures::GetState() const {
    // The flags are needed besides the expiry: EndExpiredPeriod may choose a tree and restart the
    // clock, and then only they keep it locked until it is renewed.
    if ((m_endedTrialMode && !m_unlockedPayMode) || HasPeriodExpired())
        return MoneyTree_State::LOCKED;
    // A harvest on day 0 sets the progress to 1, so the tree waits while the day is 0 and is due
    // again on day 1.
    const bool isDue = currentData && DaysSinceStart() >= GetProgressDay();
    return isDue ? MoneyTree_State::CAN_COLLECT : MoneyTree_State::WAITING_COLLECT;
}

// Missed days do not add up. After a harvest on day 0 and the next on day 3, the progress goes
// from 1 to 4, and day 3 gives a single harvest.
bool MoneyTreeConfigures::CollectMoney() {
    EndExpiredPeriod();
    if (GetState() != MoneyTree_State::CAN_COLLECT)
        return false;

    // The progress that made the harvest due is the one that moves on, whatever the lengths of the periods.
    (m_unlockedPayMode ? m_payModeProgress : m_trailModeProgress) = DaysSinceStart() + 1;
    for (const EventRewardData& reward : GetRewards())
        Rewards::Grant(reward.name, reward.amount);
    SaveActivatedData();
    return true;
}

void MoneyTreeConfigures::RenewTree() {
    if (!currentData)
        return;
    // Must come before the flag is set, because ending a period clears it. It also puts the paid
    // progress back to 0, which makes the first paid harvest due today.
    EndExpiredPeriod();
    m_unlockedPayMode = true;
    m_startTime = GetTimeInSecond();
    SaveActivatedData();
}

const IAPPack_Data* MoneyTreeConfigures::RenewalPack() const {
    if (!currentData)
        return nullptr;
    return RemoteConfigManager::Instance().IAPPacks().GetPackByRefId(IAPScriptConst::SCRIPT_NAME_RENEW_MONEY_TREE,
                                                                     currentData->refId);
}

double MoneyTreeConfigures::SecondsToNextDay() {
    const Platform::DateTime now = GetDateFromTimeInSecond(GetTimeInSecond());
    // At 22:30 this gives 5400 seconds.
    return now.Date().AddDays(1).SecondsSince(now);
}

int MoneyTreeConfigures::GetCurrentDay() const {
    return DaysSinceStart() + 1;
}

int MoneyTreeConfigures::GetLimitDay() const {
    if (!currentData)
        return 0;
    // Once the trial is over this is already the paid length, even before the player renews.
    return IsPastTrial() ? currentData->payModeDayCount : currentData->trialModeDayCount;
}

std::vector<EventRewardData> MoneyTreeConfigures::GetRewards() const {
    if (!currentData)
        return {};
    return IsPastTrial() ? currentData->payModeRewards : currentData->trailModeRewards;
}

int MoneyTreeConfigures::GetCoinAmount() const {
    const std::vector<EventRewardData> rewards = GetRewards();
    // The result points into the list, which is why the list is held in a local.
    const EventRewardData* coins = FindBy(rewards, &EventRewardData::name, RewardId::COIN);
    return coins ? coins->amount : 0;
}

int MoneyTreeConfigures::DaysSinceStart() const {
    // Without a start time the day counts as 0.
    if (!m_startTime)
        return 0;
    return static_cast<int>(
        GetDifferenceDayBetween(GetDateFromTimeInSecond(*m_startTime), GetDateFromTimeInSecond(GetTimeInSecond())));
}

// Days count from 0, so a period of 7 runs through days 0 to 6 and has expired on day 7.
bool MoneyTreeConfigures::HasPeriodExpired() const {
    return currentData &&
           DaysSinceStart() >= (m_unlockedPayMode ? currentData->payModeDayCount : currentData->trialModeDayCount);
}

void MoneyTreeConfigures::EndExpiredPeriod() {
    if (!HasPeriodExpired())
        return;
    // Tested before the flag is cleared below, since it tells which period has just ended.
    if (!m_unlockedPayMode)
        m_trailModeProgress = DaysSinceStart();
    m_payModeProgress = 0;
    m_unlockedPayMode = false;
    m_endedTrialMode = true;
    HandleConditions();
}

// The first configured tree whose triggers are met wins and starts its clock now. If none matches,
// the current tree and its start time stay as they are.
void MoneyTreeConfigures::HandleConditions() {
    ActionTriggerManager& statistics = ActionTriggerManager::Instance();
    statistics.UpdateGameProperties();
    for (const MoneyTree_Data& tree : configures) {
        if (statistics.CheckIfScriptMeetConditions(tree.actionTriggers)) {
            currentData = tree;
            m_startTime = GetTimeInSecond();
            SaveActivatedData();
            return;
        }
    }
}

/// The saved progress stays in force even when the saved tree is no longer configured.
std::optional<MoneyTree_Data> MoneyTreeConfigures::ParseActivatedData() try {
    const std::string text = PlayerPrefUtils::GetString(PlayerPrefConsts::SAVE_ACTIVATING_MONEY_TREE);
    if (text.empty())
        return std::nullopt;

    const Json saved = Json::Parse(text);
    const std::vector<ActionTrigger> triggers = ActionTriggers::FromSaved(saved["package"]["id"]);
    m_trailModeProgress = saved["trailModeProgress"].AsInt();
    m_payModeProgress = saved["payModeProgress"].AsInt();
    m_startTime = saved["startTime"].AsDouble();
    m_unlockedPayMode = saved["unlockedPayMode"].AsBool();
    m_endedTrialMode = saved["endedTrialMode"].AsBool();

    // Only the triggers are compared. Lengths, rewards and product come from the present
    // configuration, so a change there reaches a tree already in progress.
    const MoneyTree_Data* tree = FindBy(configures, &MoneyTree_Data::actionTriggers, triggers);
    return tree ? std::optional(*tree) : std::nullopt;
} catch (const std::runtime_error& error) {
    // An unreadable save counts as no tree, and Configure then goes on to choose one.
    Logger::e(error.what());
    return std::nullopt;
}

// Needs currentData, which it reads unchecked. Its callers ensure that: a harvest can be due only
// with a tree, RenewTree returns early without one, and HandleConditions has just set it.
void MoneyTreeConfigures::SaveActivatedData() const {
    const Json package =
        Json::Object().Set("refId", currentData->refId).Set("id", ActionTriggers::ToSaved(currentData->actionTriggers));
    // ParseActivatedData reads these keys back by name, so both places must change together.
    const Json saved = Json::Object()
                           .Set("trailModeProgress", m_trailModeProgress)
                           .Set("payModeProgress", m_payModeProgress)
                           .Set("startTime", m_startTime.value_or(GetTimeInSecond()))
                           .Set("unlockedPayMode", m_unlockedPayMode)
                           .Set("endedTrialMode", m_endedTrialMode)
                           .Set("package", package);
    PlayerPrefUtils::SetString(PlayerPrefConsts::SAVE_ACTIVATING_MONEY_TREE, saved.Dump());
    PlayerPrefUtils::Save();
}
