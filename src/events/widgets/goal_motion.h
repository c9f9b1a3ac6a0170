// How a goal moves, on a progress bar and on the daily-quest path alike.
#pragma once

#include "core/base_behaviour.h"

namespace GoalMotion {

// The next goal crouches, leaps and lands for ever, from the pose that it has now.
Tween Jump(BaseBehaviour& owner, Node& goal);
// Shows the tick of a goal that is reached: it drops into place as it fades in.
void StampTick(BaseBehaviour& owner, Image& tick);

} // namespace GoalMotion
