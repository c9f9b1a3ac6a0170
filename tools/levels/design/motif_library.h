// The drawings in tools/levels/motifs that generated levels are composed of.
//
// A file holds drawings parted by empty lines: a name, and rows as in a text board. `B G O R V` are balls of a fixed
// colour and `b g o r v` the same as seats for a target; `x` is a ball that a pattern will colour and `+` such a seat;
// `#` is a turtle.
#pragma once

#include "levels/design/sketch.h"

#include <filesystem>

namespace Levels {

struct Motif {
    std::string name;
    Sketch sketch;
};

struct MotifLibrary {
    // Throws std::runtime_error, naming the drawing that it cannot read.
    static MotifLibrary Load(const std::filesystem::path& folder);

    // Things to recognise.
    std::vector<Motif> pictures;
    // Ornaments that stack into tall boards.
    std::vector<Motif> frames;
    // Shapes that hide their seats from a straight shot.
    std::vector<Motif> pockets;
    // Small things that hang by a thread from the first cell of their top row.
    std::vector<Motif> charms;
};

// Which of `count` motifs a layout's `turn` deals. Each comes once a round, in another order every round, so that none
// returns at a fixed spacing, and a round never opens with the motif that closed the one before.
int DealtIndex(int turn, int count);

} // namespace Levels
