#pragma once

#include "events/event_reward_data.h"

#include <string>
#include <vector>

/// Where the privacy policy is.
struct PolicyConfigures {
    std::string policyLink;
};

/// The newest version of the game, and the present for updating to it.
struct UpdateVersionConfigures {
    std::string messageBeforeUpdating;
    std::string messageAfterUpdating;
    std::string lastestVersion;
    std::vector<EventRewardData> rewards;
};

/// Stands for the "remove_ad" text, which is cached but not read: that offer is a pack like any other.
struct RemoveAdsConfigure {};
