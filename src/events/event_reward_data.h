#pragma once

#include <string>

/// One reward of an event, pack or gift: a reward id (see `RewardId`) and how many.
struct EventRewardData {
    std::string name;
    int amount = 0;

    bool operator==(const EventRewardData&) const = default;
};
