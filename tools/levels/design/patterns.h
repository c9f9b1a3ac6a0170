// Colour patterns: rings round the seats, layers that follow the outline, chevrons, bricks and so on.
#pragma once

#include "engine/core/random.h"
#include "levels/design/sketch.h"

namespace Levels {

using Chance = Engine::RandomGenerator;
using Palette = std::vector<int>;

struct Pattern {
    static Pattern Draw(Chance& chance);

    // Colours the plain balls that have no colour yet, alike on both sides of the middle.
    void Paint(Sketch& sketch, const Palette& palette) const;

    int style = 0;
    // How long a run of one colour is, in balls.
    int run = 3;
    int phase = 0;
};

} // namespace Levels
