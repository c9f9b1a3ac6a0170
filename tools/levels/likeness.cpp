/*
 * Reduces each board to the outline of its balls, one 64-bit word per row, and compares outlines
 * by counting the bits they share. FindLookAlikes builds all outlines once, ahead of its pairwise
 * loop, so that a comparison is only a few bit operations per row. The public LikenessOf takes the
 * same path for a single pair. Colours and kinds of balls play no part.
 */
#include "levels/likeness.h"

#include "board/level/level_data.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace Levels {
namespace {

// A row of at most 64 cells as bits, one vector of rows for the board and one for its mirror image.
struct Silhouette {
    std::vector<std::uint64_t> rows;
    std::vector<std::uint64_t> mirrored;
    int balls = 0;
};

Silhouette SilhouetteOf(const LevelData& level) {
    // A shift by 64 or more is undefined, so columns past the 64th are left out of the bits and of
    // the ball count alike.
    const int columns = std::min(level.Columns(), 64);
    Silhouette outline{std::vector<std::uint64_t>(level.Rows()), std::vector<std::uint64_t>(level.Rows())};
    for (int cell = 0; cell < std::ssize(level.ballArray); ++cell) {
        const int column = level.GetColWithIndex(cell);
        if (!level.ballArray[cell] || column >= columns)
            continue;
        const int row = level.GetRowWithIndex(cell);
        outline.rows[row] |= std::uint64_t{1} << column;
        outline.mirrored[row] |= std::uint64_t{1} << (columns - 1 - column);
        ++outline.balls;
    }
    return outline;
}

float Overlap(const std::vector<std::uint64_t>& first, const std::vector<std::uint64_t>& second, int balls) {
    int shared = 0;
    // Rows that only the taller board has share nothing, yet their balls still count against the
    // likeness through the total.
    for (std::size_t row = 0; row < std::min(first.size(), second.size()); ++row)
        shared += std::popcount(first[row] & second[row]);
    // Shared cells are counted twice in balls, so taking them off once leaves the cells held by
    // either: 40 and 42 balls with 39 shared give 39 / 43, about 0.91. Two empty boards count as
    // the same.
    const int either = balls - shared;
    return either == 0 ? 1.f : static_cast<float>(shared) / static_cast<float>(either);
}

float LikenessOf(const Silhouette& first, const Silhouette& second) {
    const int balls = first.balls + second.balls;
    return std::max(Overlap(first.rows, second.rows, balls), Overlap(first.rows, second.mirrored, balls));
}

} // namespace

float LikenessOf(const LevelData& first, const LevelData& second) {
    return LikenessOf(SilhouetteOf(first), SilhouetteOf(second));
}

std::vector<LookAlikes> FindLookAlikes(const std::vector<Board>& boards) {
    std::vector<Silhouette> outlines;
    for (const Board& board : boards)
        outlines.push_back(SilhouetteOf(*board.level));
    std::vector<LookAlikes> pairs;
    for (std::size_t i = 0; i < boards.size(); ++i)
        for (std::size_t j = i + 1; j < boards.size(); ++j)
            if (const float likeness = LikenessOf(outlines[i], outlines[j]);
                likeness >= kMostLikeness && boards[i].place != boards[j].place)
                pairs.push_back({boards[i].name, boards[j].name, likeness});
    return pairs;
}

} // namespace Levels
