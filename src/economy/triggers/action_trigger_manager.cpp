/*
 * Keeps the numbers that triggers are tested against and decides whether a list of triggers is
 * met. Game events update the run's counters directly, while totals from the save and the state of
 * the live events are copied only by UpdateGameProperties. A check therefore sees those as of the
 * last call, which has to be repeated after they change.
 */
#include "economy/triggers/action_trigger_manager.h"

#include "core/persistence/data_manager.h"
#include "core/persistence/player_pref_consts.h"
#include "core/persistence/player_pref_utils.h"
#include "core/remote_config/remote_config_manager.h"
#include "core/saturating.h"
#include "economy/money_tree/money_tree_configures.h"
#include "economy/packs/purchase_totals.h"
#include "economy/piggy_bank/piggy_bank_configures.h"
#include "economy/rewards/rewards.h"
#include "economy/triggers/action_trigger_const.h"
#include "events/event_remote_configures.h"

#include <algorithm>

void ActionTriggerManager::Configure() {
    m_continuousWin = 0;
    m_totalWin = 0;
    m_totalLose = 0;
    m_outOfMoveTimeCount = 0;
    m_runOutMovesLevel = kNoLevel;
    // This is the only place that clears the flag; once set, it lasts until the next Configure.
    m_anyBoosterJustRunOut = false;
    UpdateGameProperties();
}

void ActionTriggerManager::UpdateGameProperties() {
    m_totalPurchased = PlayerPrefUtils::GetCounter(PlayerPrefConsts::SAVE_TOTAL_PURCHASES_COST);
    m_averagePurchased = PurchaseTotals::Read().Average();
    m_totalCoin = Rewards::Coins();
    m_highestPlayedLevel = DataManager::GetHighestLevel();

    RemoteConfigManager& config = RemoteConfigManager::Instance();
    m_piggyBankFull = config.PiggyBank().IsFull();
    // The order matters: the tree's state is asked for only once it is initialised and its event
    // exists.
    m_moneyTreeCompleted = config.MoneyTree().HasInitialized() && config.EventConfigures().GetMoneyTreeEvent() &&
                           config.MoneyTree().GetState() == MoneyTree_State::LOCKED;
}

std::optional<int> ActionTriggerManager::GetValueByActionKey(std::string_view actionKey) const {
    using namespace ActionTriggerConst;
    // The booster flag is turned round here, so a trigger saved as "tab_0_0" holds after a run-out
    // and not before.
    const std::pair<std::string_view, int> statistics[] = {
        {ACTION_KEY_LEVEL_START, m_highestPlayedLevel},
        {ACTION_KEY_TOTAL_COIN, m_totalCoin},
        {ACTION_KEY_TOTAL_PURCHASE, m_totalPurchased},
        {ACTION_KEY_AVERAGE_PURCHASE, m_averagePurchased},
        {ACTION_KEY_CONTINUOUS_WIN, m_continuousWin},
        {ACTION_KEY_TOTAL_WIN, m_totalWin},
        {ACTION_KEY_TOTAL_LOSE, m_totalLose},
        {ACTION_KEY_OUT_OF_MOVE_TIME_COUNT, m_outOfMoveTimeCount},
        {ACTION_KEY_ANY_BOOSTER_TOTAL, m_anyBoosterJustRunOut ? 0 : 1},
        {ACTION_KEY_DAY_BACK, m_dayBack},
        {ACTION_KEY_TIME_SLEEP, m_timeSleep},
        {ACTION_KEY_PIGGY_BANK_FULL, m_piggyBankFull ? 1 : 0},
        {ACTION_KEY_MONEY_TREE_COMPLETED, m_moneyTreeCompleted ? 1 : 0},
    };
    for (const auto& [key, value] : statistics) {
        if (key == actionKey)
            return value;
    }
    return std::nullopt;
}

// An empty list is met, since no trigger in it can fail.
bool ActionTriggerManager::CheckIfScriptMeetConditions(const std::vector<ActionTrigger>& actionTriggers) const {
    return std::ranges::all_of(actionTriggers, [this](const ActionTrigger& trigger) {
        const std::optional<int> statistic = GetValueByActionKey(trigger.key);
        return statistic && trigger.ValidateValue(*statistic);
    });
}

void ActionTriggerManager::HandleWin() {
    // Saturating, because overflowing a plain int is undefined behaviour.
    m_continuousWin = Saturating::Add(m_continuousWin, 1);
    m_totalWin = Saturating::Add(m_totalWin, 1);
}

void ActionTriggerManager::HandleLose() {
    // A loss ends the streak but leaves the total of wins alone.
    m_continuousWin = 0;
    m_totalLose = Saturating::Add(m_totalLose, 1);
}

void ActionTriggerManager::UpdateOutOfMoveTimeCount() {
    const int level = DataManager::SelectedLevel();
    // Counts run-outs in a row on one level: two on level 7 give 2, then one on level 8 restarts
    // at 1, and going back to 7 gives 1 again. The first call skips the reset, as kNoLevel is
    // below 1.
    if (m_runOutMovesLevel >= 1 && m_runOutMovesLevel != level)
        m_outOfMoveTimeCount = 0;
    m_outOfMoveTimeCount = Saturating::Add(m_outOfMoveTimeCount, 1);
    m_runOutMovesLevel = level;
}
