// The rules that every shipped level keeps, hand-made or generated.
#pragma once

#include <string>
#include <vector>

class LevelData;

namespace Levels {

// How many of a board's lowest rows the first screen shows clear of the top bar, on a board of 21 columns in a 720x1280
// window: the game brings the board to rest with its lowest row above the cannon, and counts these rows as in view.
constexpr int kRowsInSight = 7;

// A sentence for each rule that the level breaks. `progress` is the map level that its player has reached.
std::vector<std::string> FindFlaws(const LevelData& level, int progress);

} // namespace Levels
