// The board as a player pictures it: the rows on screen, and the rules as far as they can be told from watching.
// Cheap to copy, so that the bot can try shots out in its head.
#pragma once

#include "board/model/ball_type.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace Playtest {

struct SeenBall {
    static constexpr int kUnknownColor = -1;

    BallType type = BallType::ColorBall;
    int color = kUnknownColor;
    ShieldType shield = ShieldType::None;

    bool operator==(const SeenBall&) const = default;
};

// What one shot did.
struct ShotResult {
    struct Loss {
        int cell = 0;
        BallType type = BallType::ColorBall;
        bool hasFallen = false;
    };

    // Without the shot itself. A ball of several cells is listed once.
    std::vector<Loss> losses;
    std::vector<int> brokenShields;
    bool hasStuck = false;
};

// Cells are numbered as on the real board, but row 0 is the highest row in sight, and whatever is in it counts as held
// from above.
class SeenBoard {
public:
    SeenBoard(int rows, int columns);

    int Columns() const { return m_columns; }
    int CellCount() const { return static_cast<int>(m_cells.size()); }
    bool Holds(int cell) const { return m_cells[cell].isTaken; }
    const SeenBall& At(int cell) const { return m_cells[cell].ball; }
    // -1 for an empty board.
    int LowestRow() const;
    // In steps from cell to cell.
    int Distance(int from, int to) const;

    template <class Visit>
    void ForNeighbours(int cell, Visit visit) const {
        static constexpr std::array<std::pair<int, int>, 6> kSteps{
            {{-1, -1}, {-1, 1}, {0, -2}, {0, 2}, {1, -1}, {1, 1}}};
        for (const auto& [down, right] : kSteps) {
            const int column = cell % m_columns + right;
            const int neighbour = cell + down * m_columns + right;
            if (column >= 0 && column < m_columns && neighbour >= 0 && neighbour < CellCount())
                visit(neighbour);
        }
    }

    // The further cells of a large ball are not its `head`, and do not count as balls of their own.
    void Put(int cell, SeenBall ball, bool isHead = true);
    void AddLock(int lockCell, int heldCell) { m_locks.emplace_back(lockCell, heldCell); }

    // Whether that ball would sit in the cell without touching anything that reacts to it. Far cheaper than Play.
    bool IsIdle(int cell, SeenBall shot) const;
    ShotResult Play(int cell, SeenBall shot);

private:
    enum class Hit : std::uint8_t { None, Pop, Blast };
    struct Cell {
        SeenBall ball;
        bool isTaken = false;
        bool isHead = true;
        Hit hit = Hit::None;
    };

    bool Matches(int cell, int color) const;
    std::vector<int> GroupFrom(int start, int color) const;
    void PopGroup(const std::vector<int>& group);
    void MarkMatch(int cell);
    void MarkBlasts(int cell);
    std::vector<int> BlastArea(int boosterCell) const;
    void RemoveHit(int shotCell, ShotResult& result);
    void RemoveFloating(int shotCell, ShotResult& result);
    void Remove(int cell, int shotCell, bool hasFallen, ShotResult& result);

    int m_columns;
    std::vector<Cell> m_cells;
    std::vector<std::pair<int, int>> m_locks;
};

} // namespace Playtest
