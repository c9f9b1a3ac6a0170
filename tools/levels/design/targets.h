// Seats a level's targets.
#pragma once

#include "board/model/ball_type.h"
#include "levels/design/patterns.h"

namespace Levels {

// Spreads them from the top of the board to the bottom, in mirrored pairs, on the motifs' seats where there are any.
// Returns where they sit; that may be fewer than `amount`.
Spots SeatTargets(Sketch& sketch, BallType type, int amount, Chance& chance);

} // namespace Levels
