/*
 * Answers questions about a grid of staggered rows and edits the sparse map of balls that lies on
 * it. A step along a row is two columns and a step to the next row is one, so a cell's row and
 * column are both even or both odd. ColorGroup and Floating only choose where Flood starts and
 * what it may cross. The map is ordered by row, then column, so Where returns sorted spots, which
 * binary searches elsewhere rely on.
 */
#include "levels/design/sketch.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace Levels {
namespace {

std::string Spell(const Ball& ball) {
    std::string text = ball.kind;
    // Its kind is not written, only the small letter of its colour, so a flumo needs a colour
    // before it is spelled.
    if (ball.kind == Ball::kFlumo)
        text = "bgorv"[ball.color];
    else if (ball.color != Ball::kNoColor)
        text += "BGORV"[ball.color];
    if (!ball.shield.empty())
        text += ':' + ball.shield;
    // A text board counts cells along the row, so columns 6 and 7 both become 3.
    for (const Spot spot : ball.controls)
        text += fmt::format(">{},{}", spot.row, spot.column / 2);
    return text;
}

} // namespace

int Spot::Offset() const {
    return std::abs(column - kMiddle);
}

// Every row crossed also gives a column for free; the columns left over cost one step for two.
// From {0,10} to {2,16} that is 2 + (6 - 2) / 2 = 4.
int Spot::DistanceTo(Spot other) const {
    const int rows = std::abs(row - other.row);
    return rows + std::max(0, std::abs(column - other.column) - rows) / 2;
}

Spots Spot::Neighbours() const {
    Spots spots{Moved(-1, -1), Moved(-1, 1), Moved(0, -2), Moved(0, 2), Moved(1, -1), Moved(1, 1)};
    std::erase_if(spots, [](Spot spot) { return !spot.IsOnGrid(); });
    return spots;
}

Spots AllSpots(int rows) {
    Spots spots;
    for (int row = 0; row < rows; ++row)
        for (int column = row % 2; column < kColumns; column += 2)
            spots.push_back({row, column});
    return spots;
}

int DistanceToNearest(Spot spot, const Spots& others) {
    int nearest = 1000;
    for (const Spot other : others)
        nearest = std::min(nearest, spot.DistanceTo(other));
    return nearest;
}

Spots Sketch::Where(const std::function<bool(Spot, const Ball&)>& test) const {
    Spots spots;
    for (const auto& [spot, ball] : balls)
        if (test(spot, ball))
            spots.push_back(spot);
    return spots;
}

int Sketch::NeighbourCount(Spot spot) const {
    return static_cast<int>(std::ranges::count_if(spot.Neighbours(), [&](Spot next) { return Has(next); }));
}

// `from` is both queue and result. The loop goes by index because push_back may move the storage.
// Starting spots are returned untested.
Spots Sketch::Flood(Spots from, const std::function<bool(const Ball&)>& test) const {
    std::set<Spot> seen(from.begin(), from.end());
    for (std::size_t i = 0; i < from.size(); ++i)
        for (const Spot next : from[i].Neighbours())
            if (Has(next) && test(balls.at(next)) && seen.insert(next).second)
                from.push_back(next);
    return from;
}

// Throws std::out_of_range when the spot is empty. Uncoloured balls group together too, since
// kNoColor compares like a colour.
Spots Sketch::ColorGroup(Spot spot) const {
    return Flood({spot}, [color = balls.at(spot).color](const Ball& ball) { return ball.color == color; });
}

Spots Sketch::Floating() const {
    const Spots anchors = Where([](Spot spot, const Ball& ball) { return spot.row == 0 || ball.kind == "~"; });
    const Spots reached = Flood(anchors, [](const Ball&) { return true; });
    const std::set<Spot> held(reached.begin(), reached.end());
    return Where([&](Spot spot, const Ball&) { return !held.contains(spot); });
}

Sketch Sketch::Mirrored() const {
    Sketch mirrored;
    for (const auto& [spot, ball] : balls)
        mirrored.balls[spot.Mirrored()] = ball;
    return mirrored;
}

// With six rows, row 0 lands on row 4 and row 5 is dropped.
Sketch Sketch::UpsideDown() const {
    // Turning about an even row keeps long rows long; a short last row has no place and is left out.
    const int lastRow = (Rows() - 1) / 2 * 2;
    Sketch turned;
    for (const auto& [spot, ball] : balls)
        if (spot.row <= lastRow)
            turned.balls[{lastRow - spot.row, spot.column}] = ball;
    return turned;
}

// An odd `down + right` would put every ball between cells, and IsOnGrid would drop them all.
void Sketch::Stamp(const Sketch& other, int down, int right) {
    for (const auto& [spot, ball] : other.balls)
        if (const Spot moved = spot.Moved(down, right); moved.IsOnGrid())
            balls[moved] = ball;
}

std::string Sketch::ToTextBoard() const {
    std::string text;
    for (const Spot spot : AllSpots(Rows())) {
        text += spot.column == 1 ? " " : "";
        text += Has(spot) ? Spell(balls.at(spot)) : ".";
        text += spot.column + 2 < kColumns ? ' ' : '\n';
    }
    return text;
}

} // namespace Levels
