// The rules that every shipped level keeps, hand-made or generated.
#pragma once

#include <string>
#include <vector>

class LevelData;

namespace Levels {

// A sentence for each rule that the level breaks. `progress` is the map level that its player has reached.
std::vector<std::string> FindFlaws(const LevelData& level, int progress);

} // namespace Levels
