// The bot's judgement: which ball to shoot where, looking one shot further ahead.
#pragma once

#include "playtest/bot/seen_board.h"

#include <optional>

namespace Playtest {

// A cell that a shot can reach, with the middle of the widest range of angles that leads there.
struct Aim {
    int cell = 0;
    float angle = 0;
};

// Everything that a player knows before a shot.
struct Sight {
    SeenBoard board;
    std::vector<Aim> aims;
    // The loaded ball first; only those that are shown.
    std::vector<SeenBall> queue;
    BallType targetType = BallType::QuestFlumo;
    int targetsLeft = 0;
    // The board goes on above the top of the screen.
    bool hasHiddenRows = false;
};

struct Plan {
    int swaps = 0;
    float angle = 0;
};

// Nothing when no cell can be reached.
std::optional<Plan> PlanShot(const Sight& sight);

} // namespace Playtest
