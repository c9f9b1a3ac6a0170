/*
 * Draws tall shapes by asking a formula, cell by cell, whether a ball belongs there. Weave turns
 * the turn number and chance into a Loom, the proportions that the chosen entry of kShapes reads.
 * Formulas that use only the row and Offset come out alike on both sides; Serpent, Stairs and
 * Tornado read the column and do not.
 */
#include "levels/design/weaves.h"

#include <cstdlib>

namespace Levels {
namespace {

struct Loom {
    int rows;
    // Half the length of the repeat, in rows: 3, 4 or 5.
    int half;
    // 0 or 1: the slender or the stout form.
    int stout;

    // Counts up from 0 to `top` and down again.
    static int Zigzag(int step, int top) { return std::abs((step + top) % (2 * top) - top); }
    // From 0 to `reach` and back within one repeat.
    int Swing(int row, int reach) const { return (Zigzag(row, half) * reach + half / 2) / half; }
};

struct Shape {
    const char* name;
    bool (*covers)(Spot, const Loom&);
};

// The row that a formula gets already includes Weave's shift, and so does `l.rows`; thus shapes
// with a shaped foot, such as Organ and Banner, still end at the board's last row.
constexpr std::array<Shape, 14> kShapes{{
    {"Braid",
     [](Spot s, const Loom& l) { return std::abs(s.Offset() - 1 - Loom::Zigzag(s.row, l.half + 2)) <= 2 + l.stout; }},
    {"Vases", [](Spot s, const Loom& l) { return s.Offset() <= kMiddle - l.Swing(s.row, 7 - 2 * l.stout); }},
    {"Serpent", [](Spot s, const Loom& l) { return std::abs(s.column - 5 - l.Swing(s.row, kMiddle)) <= 5 + l.stout; }},
    {"Lattice",
     [](Spot s, const Loom& l) {
         // Both sums are even on the grid, so `< 4` keeps two cells of every four or five. Adding
         // `2 * mesh` keeps the second sum from going negative, where `%` would too.
         const int mesh = 8 + 2 * l.stout;
         return (s.row + s.Offset()) % mesh < 4 || (s.row - s.Offset() + 2 * mesh) % mesh < 4;
     }},
    {"Ladder",
     [](Spot s, const Loom& l) {
         return s.Offset() <= 8 + 2 * l.stout && (s.Offset() >= 4 + l.stout || s.row % (l.half + 1) < 2);
     }},
    {"Fir", [](Spot s, const Loom& l) { return s.Offset() <= 4 + l.stout + 2 * (s.row % l.half); }},
    {"Canyon", [](Spot s, const Loom& l) { return s.Offset() >= l.Swing(s.row, 5 + l.stout); }},
    {"Stairs",
     [](Spot s, const Loom& l) {
         // Flights cover columns up to 13, then from 7 on, so they overlap in the middle and hang
         // together.
         const int column = s.row / l.half % 2 == 0 ? s.column : s.Mirrored().column;
         return column <= 13 + 2 * l.stout;
     }},
    {"Honeycomb",
     [](Spot s, const Loom& l) {
         const int tier = s.row / (l.half + 1);
         const Spot hole{tier * (l.half + 1) + 2, tier % 2 == 0 ? kMiddle : kMiddle - 6 + l.stout * 2};
         // The columns above are even, so a hole in an odd row moves one to the left to sit on a
         // cell.
         const Spot onGrid = hole.Moved(0, -(hole.row % 2));
         return s.DistanceTo(onGrid) > 1 && s.Mirrored().DistanceTo(onGrid) > 1;
     }},
    {"Organ",
     [](Spot s, const Loom& l) {
         // Three full rows hold the pipes. Offsets are even in one row and odd in the next, so a
         // gap one cell wide takes two values.
         return s.row < 3 ||
                (s.Offset() != 4 + l.stout && s.Offset() != 5 + l.stout && s.row < l.rows - s.Offset() / 5 * l.half);
     }},
    {"Tornado",
     [](Spot s, const Loom& l) {
         return std::abs(s.column - kMiddle + 2 - l.Swing(s.row, 4)) <= 12 - (9 + l.stout) * s.row / l.rows;
     }},
    {"Beads",
     [](Spot s, const Loom& l) {
         return std::abs(s.Offset() - 5 - l.stout) <= 4 - Loom::Zigzag(s.row, 3) || s.row % (2 * l.half) < 2;
     }},
    {"Banner",
     [](Spot s, const Loom& l) {
         return s.Offset() <= 7 + 2 * l.stout && s.row < l.rows - std::abs(s.Offset() - 2 * l.half + 3);
     }},
    {"Arrowheads",
     [](Spot s, const Loom& l) {
         return s.Offset() <= 1 + l.stout || (s.row + s.Offset() / 2) % (l.half + 1) < l.half;
     }},
}};

} // namespace

Motif Weave(int turn, int passed, int rows, Chance& chance) {
    constexpr int kProportions = 6;
    const int count = static_cast<int>(kShapes.size());
    const Shape& shape = kShapes[(DealtIndex(turn, count) + passed) % count];
    // A shape comes back in other proportions each round, and cut at another height of its repeat.
    const int proportions = (turn / count + chance.Range(0, 2) * kProportions / 2) % kProportions;
    // Proportions 4 give a half of 4 and the stout form. Adding 3 keeps the half and swaps the
    // form.
    const int half = 3 + proportions % 3;
    // Even, so that a shifted spot is still a cell of the grid.
    const int shift = 2 * chance.Range(0, half);
    const Loom loom{rows + shift, half, proportions / 3};
    Motif motif{shape.name, {}};
    for (const Spot spot : AllSpots(rows))
        if (shape.covers(Spot{spot.row + shift, spot.column}, loom))
            motif.sketch.balls[spot] = {};
    return motif;
}

} // namespace Levels
