// Tall shapes that repeat as they climb: braids, lattices, vases, stairs and the like.
#pragma once

#include "levels/design/motif_library.h"
#include "levels/design/patterns.h"

namespace Levels {

// The shapes take turns with `turn`, and `passed` skips as many; their proportions change from round to round, and
// chance does the rest. They have no colours and no seats.
Motif Weave(int turn, int passed, int rows, Chance& chance);

} // namespace Levels
