// Many boards side by side, to spot the dull ones and the look-alikes.
#pragma once

#include <memory>
#include <string>
#include <vector>

class LevelData;

namespace Levels {

struct Exhibit {
    std::string label;
    std::shared_ptr<LevelData> level;
};

// An SVG picture. Targets have a white heart, other kinds their number, and shields a ring.
std::string DrawContactSheet(const std::vector<Exhibit>& exhibits);

} // namespace Levels
