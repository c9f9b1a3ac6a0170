/*
 * Checks sizes, positions and cells on their way into a level. NewLevel fixes the grid, CellIndex
 * turns a row and column of it into an index, and Place puts one ball on such indices. What they
 * refuse ends in a LevelError, whereas FindRecord and ReadFile return an empty result that the
 * caller must test.
 */
#include "board/level/level_reading.h"

#include "board/model/balls_configure.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

#include <fstream>
#include <numeric>
#include <sstream>

namespace LevelReading {

std::shared_ptr<LevelData> NewLevel(std::int64_t rows, std::int64_t columns) {
    // The width must be odd because rows alternate: 9 columns give 5 places on even rows and 4 on
    // odd ones. The 64-bit values are checked before the casts could cut them.
    if (rows < 1 || rows > LevelData::kMaxRows || columns < 1 || columns > LevelData::kMaxColumns || columns % 2 == 0)
        throw LevelError(fmt::format("A level cannot have {} rows of {} columns", rows, columns));
    return std::make_shared<LevelData>(static_cast<int>(rows), static_cast<int>(columns));
}

int CellIndex(const LevelData& level, std::int64_t row, std::int64_t column) {
    if (row < 0 || row >= level.Rows() || column < 0 || column >= level.Columns())
        throw LevelError(fmt::format("Row {}, column {} lies outside the level", row, column));
    // Between two cells of a row no ball can sit: the board would never show it.
    if ((row + column) % 2 != 0)
        throw LevelError(fmt::format("Row {}, column {} lies between two cells", row, column));
    // With 9 columns, row 1, column 3 becomes 12, while row 1, column 2 was refused above.
    return static_cast<int>(row * level.Columns() + column);
}

// The group keeps a plain pointer to the record, so the record must outlive the level.
BallGroup& Place(LevelData& level, BallStats& stats, const std::vector<int>& cells) {
    const auto group = std::make_shared<BallGroup>(&stats);
    group->SetGroupBallsIndex(cells);
    for (const int cell : cells) {
        // The later ball would hide the earlier one, whose colour the level would still count.
        if (level.ballArray.at(cell))
            throw LevelError(fmt::format("Row {}, column {} holds two balls", level.GetRowWithIndex(cell),
                                         level.GetColWithIndex(cell)));
        level.AddBallAtIndex(group, cell);
    }
    return *level.ballArray.at(cells.at(0));
}

BallStats* FindRecord(BallsConfigure& balls, BallType type, int subtype, ShieldType shield) {
    BallStats* stats = balls.GetBallByType(type, subtype, shield);
    if (!stats)
        Engine::Log::Error("Missing ball type: {} | subtype: {} | shieldType: {}", ToString(type), subtype,
                           ToString(shield));
    return stats;
}

// The numbers are positions in ColorArray: five colours give some order of 0 to 4.
std::vector<int> ShuffledColors(const BallsConfigure& balls) {
    std::vector<int> colors(balls.ColorArray.size());
    std::iota(colors.begin(), colors.end(), 0);
    Engine::Random::Generator().Shuffle(colors);
    return colors;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    // A directory can open as a stream on some platforms, hence the second test; the error code
    // keeps it from throwing.
    if (!file || !std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace LevelReading
