// A board while it is being designed.
#pragma once

#include <array>
#include <compare>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Levels {

constexpr int kColumns = 21;
constexpr int kMiddle = kColumns / 2;
constexpr int kColorCount = 5;

// Columns are half a ball wide, as on the real board.
struct Spot {
    int row = 0;
    int column = 0;

    auto operator<=>(const Spot&) const = default;
    bool IsOnGrid() const { return row >= 0 && column >= 0 && column < kColumns && (row + column) % 2 == 0; }
    Spot Mirrored() const { return {row, kColumns - 1 - column}; }
    Spot Moved(int down, int right) const { return {row + down, column + right}; }
    // Columns from the middle, to either side.
    int Offset() const;
    // In steps from ball to ball.
    int DistanceTo(Spot other) const;
    std::vector<Spot> Neighbours() const;
};
using Spots = std::vector<Spot>;

// Every cell of that many rows, in reading order.
Spots AllSpots(int rows);

struct Ball {
    static constexpr int kNoColor = -1;
    static constexpr char kFlumo[] = "flumo";

    int color = kNoColor;
    // As a text board spells them; both are empty for a plain ball.
    std::string kind = {};
    std::string shield = {};
    Spots controls = {};
    // A place that the motif offers to a target.
    bool isSeat = false;

    bool IsPlain() const { return kind.empty() && shield.empty(); }
};

class Sketch {
public:
    std::map<Spot, Ball> balls;

    int Rows() const { return balls.empty() ? 0 : balls.rbegin()->first.row + 1; }
    bool Has(Spot spot) const { return balls.contains(spot); }
    bool HasPlain(Spot spot) const { return Has(spot) && balls.at(spot).IsPlain(); }
    Spots Where(const std::function<bool(Spot, const Ball&)>& test) const;
    int NeighbourCount(Spot spot) const;
    // All that can be reached from `from`, over balls that pass the test.
    Spots Flood(Spots from, const std::function<bool(const Ball&)>& test) const;
    Spots ColorGroup(Spot spot) const;
    Spots Floating() const;

    Sketch Mirrored() const;
    Sketch UpsideDown() const;
    // Lays the other sketch over this one. `down + right` must be even.
    void Stamp(const Sketch& other, int down, int right = 0);
    // Adds the other sketch below this one, at the next even row.
    void Append(const Sketch& other) { Stamp(other, Rows() + Rows() % 2); }

    std::string ToTextBoard() const;
};

// The distance to the nearest of `others`; large when there is none.
int DistanceToNearest(Spot spot, const Spots& others);

} // namespace Levels
