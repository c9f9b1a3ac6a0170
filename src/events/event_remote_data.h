#pragma once

#include "events/event_reward_data.h"

#include <string>
#include <vector>

/// One milestone of a live event.
struct EventConditionData {
    std::string action;
    int time = 0; ///< The points at which the milestone is reached.
    bool canDoubleReward = false;
    int payToSkipProgressPrize = 0; ///< Coins that skip this daily quest.
    std::vector<EventRewardData> rewards;
};

/// One live event as it is configured. Its name together with one of its trigger levels identifies it.
struct EventRemoteData {
    /// Starts whenever a trigger level is reached. Tier 0 events run one at a time, those of a higher tier together.
    static constexpr int kIndependent = -1;

    std::string name;
    int state = 0;                   ///< 0 is switched off.
    std::vector<int> triggerLevels;  ///< Highest levels won at which an instance may start.
    std::vector<int> progressPoints; ///< The `time` of every milestone.
    double duration = 0;             ///< Seconds; a negative one never ends.
    double waitingTimeForNextProgress = 0;
    int payToSkipWaitingNextProgressPrize = 0;
    int priority = 0;
    std::string levelFileNamePrefix;
    std::string unlockProductId;
    std::vector<EventConditionData> conditions; ///< By `time`, ascending.

    int ConditionCount() const { return static_cast<int>(conditions.size()); }

    /// The points of the last milestone, or 0. For an event with a map, the number of its levels.
    int LastTarget() const { return conditions.empty() ? 0 : conditions.back().time; }

    /// The milestone at that index, or null.
    const EventConditionData* GetCondition(int index) const;

    /// Whether the next unpaid milestone has been reached.
    bool CanGetReward(int progress, int progressPoint) const;

    /// The index of the last milestone that these points reach, or -1.
    int GetEventProgressByPoint(int point) const;
    const EventConditionData* GetConditionByPoint(int point) const;
};
