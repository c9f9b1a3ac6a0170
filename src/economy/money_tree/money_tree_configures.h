#pragma once

#include "economy/triggers/action_trigger.h"
#include "events/event_reward_data.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct IAPPack_Data;

enum class MoneyTree_State { LOCKED, CAN_COLLECT, WAITING_COLLECT };

/// One configured money tree. Its triggers identify it.
struct MoneyTree_Data {
    int refId = 0; ///< That of its "renew_money_tree" pack.
    std::string productId;
    int trialModeDayCount = 0;
    int payModeDayCount = 0;
    std::vector<EventRewardData> trailModeRewards;
    std::vector<EventRewardData> payModeRewards;
    std::vector<ActionTrigger> actionTriggers;

    bool Compare(const MoneyTree_Data& data) const { return actionTriggers == data.actionTriggers; }
};

/// The rules of the money tree: one harvest per calendar day through a free trial, then through each renewed period.
class MoneyTreeConfigures {
public:
    /// The tree in force. Without one there is nothing to show or harvest.
    std::optional<MoneyTree_Data> currentData;
    std::vector<MoneyTree_Data> configures;

    void ParseData(std::string_view jsonData);

    /// Restores the saved tree, ends a period that has run out and chooses a tree where one is needed. Does nothing
    /// while no "money_tree" event runs, so that the trial cannot pass unseen.
    void Configure();

    /// A period counts as over from the midnight that ends it.
    MoneyTree_State GetState() const;

    /// Grants today's harvest. False, with nothing granted, when none is due.
    bool CollectMoney();

    /// Starts a paid period today.
    void RenewTree();
    /// Null without a tree, or when the tree has no pack.
    const IAPPack_Data* RenewalPack() const;

    /// Until the local midnight, when the next harvest ripens.
    static double SecondsToNextDay();
    /// The day of the period, from 1, and its length.
    int GetCurrentDay() const;
    int GetLimitDay() const;

    /// One day's harvest in the current period, and the coins in it.
    std::vector<EventRewardData> GetRewards() const;
    int GetCoinAmount() const;

    /// The day of the period, from 0, on which the next harvest is due.
    int GetProgressDay() const { return m_unlockedPayMode ? m_payModeProgress : m_trailModeProgress; }

    bool HasInitialized() const { return m_hasInitialized; }
    int TrailModeProgress() const { return m_trailModeProgress; }
    int PayModeProgress() const { return m_payModeProgress; }
    bool UnlockedPayMode() const { return m_unlockedPayMode; }

private:
    int DaysSinceStart() const;
    bool HasPeriodExpired() const;
    bool IsPastTrial() const { return m_endedTrialMode || HasPeriodExpired(); }
    void EndExpiredPeriod();
    void HandleConditions();
    std::optional<MoneyTree_Data> ParseActivatedData();
    void SaveActivatedData() const;

    bool m_hasInitialized = false;
    int m_trailModeProgress = 0;
    int m_payModeProgress = 0;
    bool m_unlockedPayMode = false;
    bool m_endedTrialMode = false;
    std::optional<double> m_startTime; ///< Seconds since 1970 on the local clock; none before the first tree.
};
