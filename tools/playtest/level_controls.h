// The player's hands in a level: when a shot would be taken, and how to take one.
#pragma once

#include "core/base_behaviour.h"

namespace Zorvik::Board {
class BoardManager;
}

namespace Playtest {

class Driver;

// Empty outside a level, and until its board and cannon are built.
Ref<Zorvik::Board::BoardManager> RunningBoard();
// Whether a press and a release above the cannon would fire it now.
bool IsAiming();
// Presses, holds and releases at that angle from the cannon; 90 is up.
void Shoot(Driver& driver, float degrees);

} // namespace Playtest
