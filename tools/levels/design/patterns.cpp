#include "levels/design/patterns.h"

#include <algorithm>
#include <cmath>

namespace Levels {
namespace {

// A pattern cuts the board into bands, and bands into pieces. Neighbouring bands get neighbouring colours of the
// palette, and a band's pieces take turns with the colour two further on.
struct Patch {
    int band = 0;
    int piece = 0;
};

struct Canvas {
    Spots seats;
    Spots air;
    int rows;
    int run;
};

// The two diagonal axes, folded at the middle. The constant keeps them positive.
int Rising(Spot spot) {
    return (spot.row + spot.Offset()) / 2;
}
int Falling(Spot spot) {
    return (spot.row - spot.Offset() + 24) / 2;
}

Patch Halos(Spot spot, const Canvas& canvas) {
    const auto distance = [&](Spot seat) { return std::pair(spot.DistanceTo(seat), seat.Offset()); };
    if (canvas.seats.empty())
        return {Rising(spot), Falling(spot) / canvas.run};
    const Spot seat = std::ranges::min(canvas.seats, {}, distance);
    const int ring = spot.DistanceTo(seat);
    return {ring + seat.row / 2 + seat.Offset() / 4, ring > 1 && spot.row > seat.row};
}

Patch Peel(Spot spot, const Canvas& canvas) {
    return {DistanceToNearest(spot, canvas.air), spot.row / canvas.run};
}

Patch Ripples(Spot spot, const Canvas& canvas) {
    const Spot centre{canvas.rows / 4 * 2, kMiddle};
    const int ring = spot.DistanceTo(centre);
    return {ring, ring > 1 && std::abs(spot.row - centre.row) == ring};
}

Patch Rays(Spot spot, const Canvas& canvas) {
    constexpr float kRowHeight = 1.732f;
    constexpr float kRayAngle = 0.42f;
    const float angle = std::atan2(static_cast<float>(spot.Offset()), kRowHeight * static_cast<float>(spot.row + 1));
    // Cut, not rounded: the middle ray is a little wider on the left, and the shipped levels are drawn so.
    return {static_cast<int>(angle / kRayAngle + 0.5f), // NOLINT(bugprone-incorrect-roundings)
            spot.DistanceTo({0, kMiddle}) / (canvas.run - 1)};
}

// Flowers of seven, which tile the grid.
Patch Blossoms(Spot spot, const Canvas&) {
    constexpr int kPetals = 7;
    const Spot folded{spot.row + 2, kMiddle - spot.Offset()};
    Spots near{folded, folded.Moved(0, -2), folded.Moved(0, 2)};
    for (const int down : {-1, 1})
        near.insert(near.end(), {folded.Moved(down, -1), folded.Moved(down, 1)});
    const auto axis = [](Spot at) { return (at.column - at.row) / 2 + 10 * kPetals; };
    const Spot heart = *std::ranges::find_if(near, [&](Spot at) { return (axis(at) + 3 * at.row) % kPetals == 0; });
    return {(axis(heart) + 3 * heart.row) / kPetals, (2 * heart.row - axis(heart)) / kPetals + 20};
}

Patch Waves(Spot spot, const Canvas& canvas) {
    const int period = 2 * canvas.run;
    const int swell = std::abs(spot.Offset() % period - canvas.run);
    return {(spot.row + swell + canvas.run) / 2, spot.Offset() / period};
}

using Style = Patch (*)(Spot, const Canvas&);
constexpr std::array<Style, 16> kStyles{
    Halos,
    Halos,
    Peel,
    Peel,
    Ripples,
    Rays,
    Blossoms,
    Waves,
    // Chevrons, pointing down and up, thin and thick.
    [](Spot s, const Canvas& c) {
        return Patch{Rising(s), (s.Offset() + 1) / (c.run + 1)};
    },
    [](Spot s, const Canvas& c) {
        return Patch{Falling(s), (s.Offset() + 1) / (c.run + 1)};
    },
    [](Spot s, const Canvas& c) {
        return Patch{Rising(s) / 2, s.Offset() / c.run};
    },
    // Harlequin.
    [](Spot s, const Canvas&) {
        return Patch{Rising(s) / 2, Falling(s) / 2};
    },
    // Bricks, one row high and two.
    [](Spot s, const Canvas& c) {
        return Patch{s.row, (s.Offset() + c.run) / (2 * c.run)};
    },
    [](Spot s, const Canvas& c) {
        return Patch{s.row / 2, (s.Offset() + c.run / 2 + s.row / 2 % 2 * 2) / (c.run + 1)};
    },
    // Ribbons that hang down, thin and thick.
    [](Spot s, const Canvas& c) {
        return Patch{s.Offset() / 2, s.row / (c.run + 1)};
    },
    [](Spot s, const Canvas& c) {
        return Patch{(s.Offset() + 1) / 3, (s.row + (s.Offset() + 1) / 3) / c.run};
    },
};

// The outline cuts crumbs off a pattern, which read as noise; each joins the smallest group beside it.
void SweepCrumbs(Sketch& sketch, const Spots& painted) {
    for (const Spot spot : painted) {
        if (spot.column > kMiddle && sketch.Has(spot.Mirrored()))
            continue;
        if (sketch.balls.at(spot).isSeat || sketch.ColorGroup(spot).size() > 1)
            continue;
        Spots around = spot.Neighbours();
        std::erase_if(around, [&](Spot next) { return !std::ranges::binary_search(painted, next); });
        if (around.empty())
            continue;
        const Spot host = std::ranges::min(around, {}, [&](Spot next) { return sketch.ColorGroup(next).size(); });
        for (const Spot crumb : {spot, spot.Mirrored()})
            if (std::ranges::binary_search(painted, crumb))
                sketch.balls.at(crumb).color = sketch.balls.at(host).color;
    }
}

} // namespace

Pattern Pattern::Draw(Chance& chance) {
    return {chance.Range(0, static_cast<int>(kStyles.size())), chance.Range(3, 5), chance.Range(0, kColorCount)};
}

void Pattern::Paint(Sketch& sketch, const Palette& palette) const {
    Canvas canvas{sketch.Where([](Spot, const Ball& ball) { return ball.isSeat; }), AllSpots(sketch.Rows() + 1),
                  sketch.Rows(), run};
    std::erase_if(canvas.air, [&](Spot spot) { return sketch.Has(spot); });

    const Spots blank = sketch.Where([](Spot, const Ball& b) { return b.IsPlain() && b.color == Ball::kNoColor; });
    for (const Spot spot : blank) {
        const Patch patch = kStyles[style](spot, canvas);
        const int turn = palette.size() > 2 ? 2 : 1;
        sketch.balls.at(spot).color = palette[(phase + patch.band + turn * patch.piece) % palette.size()];
    }
    SweepCrumbs(sketch, blank);
}

} // namespace Levels
