// The bot's win rate on each map level.
#pragma once

#include "levels/tuning/tuning_table.h"

namespace Levels {

// An SVG picture, a hundred levels to a strip.
std::string DrawWinRatePlot(const TuningTable& table);

} // namespace Levels
