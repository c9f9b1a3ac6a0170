// What the readers of the different level formats have in common.
#pragma once

#include "board/level/level_data.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class BallsConfigure;

class LevelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace LevelReading {

/// Throws LevelError for a size that no board can have.
std::shared_ptr<LevelData> NewLevel(std::int64_t rows, std::int64_t columns);
/// Throws LevelError for a place outside the grid or between two of its cells.
int CellIndex(const LevelData& level, std::int64_t row, std::int64_t column);
/// Puts one ball on all of these cells. Throws LevelError for a cell that holds a ball already.
BallGroup& Place(LevelData& level, BallStats& stats, const std::vector<int>& cells);
/// Null, after logging it, when the table has no such record.
BallStats* FindRecord(BallsConfigure& balls, BallType type, int subtype, ShieldType shield);
/// The game's colours in a random order.
std::vector<int> ShuffledColors(const BallsConfigure& balls);
std::optional<std::string> ReadFile(const std::filesystem::path& path);

} // namespace LevelReading
