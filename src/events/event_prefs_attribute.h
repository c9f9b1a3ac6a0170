#pragma once

#include "events/event_reward_data.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct EventRemoteData;

/// One running instance of a live event. Whoever changes it calls `EventRemoteConfigures::SaveActivedEvents`.
struct EventPrefsAttribute {
    std::string eventName;
    int priority = 0;
    int triggeredLevel = 0;
    int levelStart = 0;    ///< The last level counted; only levels above it count.
    double startTime = 0;  ///< UTC seconds since 1970; for the daily quest, when the last quest was won.
    double duration = 0;   ///< Seconds; a negative one never ends.
    int progress = 0;      ///< Milestones paid; for the hot streak, milestones reached.
    int progressPoint = 0; ///< Points gathered.
    std::string action;
    bool hasShown = false;
    bool hasEnded = false;
    std::vector<EventRewardData> rewards; ///< Those of the current milestone.

    /// Copies `rewards` and `action` from the milestone that `progress` points at; both are empty when none is left.
    void TakeCurrentMilestone(const EventRemoteData& event);
    /// Points never go below 0, and stop at the most an int holds rather than wrapping.
    void AddPoints(int points);

    /// The instance's record in "active_events".
    std::string ToRecord() const;

    /// None for a record that cannot be read.
    static std::optional<EventPrefsAttribute> FromRecord(std::string_view record);

    /// The instances of a whole "active_events" value in their stored order, each beside its record so that it can be
    /// written back as it was. Records that cannot be read are left out.
    static std::vector<std::pair<std::string, EventPrefsAttribute>> FromStoredRecords(std::string_view stored);

    /// Reads the value of the key that old saves kept for each instance.
    static std::optional<EventPrefsAttribute> FromLegacyRecord(std::string_view eventName, std::string_view record);
};

/// Instances are shared between the event engine and the views that show them; empty means "none".
using EventInstance = std::shared_ptr<EventPrefsAttribute>;
