// Writes what the game reads: the level files, both target lists, and the moves of the segmented levels.
#pragma once

#include "levels/workshop.h"

namespace Levels {

std::string LevelFile(LevelData& level);

// Needs a World.
void ShipLevels(const Workshop& workshop, const TuningTable& table, const std::filesystem::path& assets);

} // namespace Levels
