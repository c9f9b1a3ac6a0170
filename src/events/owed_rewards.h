// The rewards of a milestone that counts as paid but has not been collected yet. They are kept in the preferences, so
// that the player gets them exactly once whenever the game is closed.
#pragma once

#include "events/event_reward_data.h"

#include <vector>

namespace OwedRewards {

// Replaces what is owed. It does not save: the caller does, together with the progress that made the rewards due.
void Set(const std::vector<EventRewardData>& rewards);

// Grants and forgets whatever is owed, in one save.
void Pay();

} // namespace OwedRewards
