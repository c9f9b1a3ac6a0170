// The bot's eyes: reads off the running level what a player could see, and nothing more.
#pragma once

#include "playtest/bot/shot_planner.h"

namespace Zorvik::Board {
class BoardManager;
}

namespace Playtest {

// Leaves out the rows behind the status bar, what smoke, rock and gift boxes cover, and any shot whose range of
// angles is too narrow for a finger.
Sight Look(const Zorvik::Board::BoardManager& board);

} // namespace Playtest
