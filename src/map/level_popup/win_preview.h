// What the live events would make of a level, if the player were to win it.
#pragma once

#include "core/level_mode.h"
#include "core/level_target_data.h"
#include "events/event_prefs_attribute.h"

#include <vector>

class EventRemoteConfigures;

struct WinPreview {
    static WinPreview Of(const EventRemoteConfigures& events, int level, LevelMode mode, LevelTargetData target);

    // The hot streak, if the level counts towards it.
    EventInstance streak;
    // Of the milestones that the win would reach; one entry for each kind of reward.
    std::vector<EventRewardData> rewards;
};
