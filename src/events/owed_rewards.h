// Rewards that count as given but have not been collected yet. They are kept in the preferences, so that the player
// gets them exactly once whenever the game is closed.
#pragma once

#include "events/event_reward_data.h"

#include <vector>

namespace OwedRewards {

enum class Debt { Milestone, DailyGift };

// Replaces what is owed. It does not save: the caller does, together with the progress that made the rewards due.
void Set(const std::vector<EventRewardData>& rewards, Debt debt = Debt::Milestone);

// For a caller that grants the rewards itself, and saves.
void Forget(Debt debt);

// Grants and forgets whatever is owed, in one save.
void Pay(Debt debt = Debt::Milestone);

} // namespace OwedRewards
