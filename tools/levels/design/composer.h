// Puts motifs together into a coloured board of plain balls.
#pragma once

#include "levels/design/motif_library.h"
#include "levels/design/patterns.h"

namespace Levels {

enum class Layout {
    // A picture below an ornament.
    Picture,
    // Ornaments, one below the other.
    Totem,
    // One tall shape.
    Weave,
    // Charms on threads, below an ornament.
    Mobile,
    // Seats that take a bank shot, below an ornament.
    Pocket,
};

struct Outline {
    Layout layout = Layout::Picture;
    // How many levels have had this layout before: it deals the leading motif, so that each returns as late as it can.
    int turn = 0;
    // How far past the dealt motif to lead with another, for a turn whose motif would not play well.
    int passed = 0;
    // Roughly.
    int rows = 12;
    int colors = 4;
};

// Nothing in the result floats.
Motif Compose(const Outline& outline, const MotifLibrary& library, Chance& chance);

} // namespace Levels
