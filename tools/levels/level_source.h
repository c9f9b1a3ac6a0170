// The form in which levels are designed by hand: "key: value" lines, an empty line, and a text board.
//
//     idea: What loses its hold falls.     for the designer; not shipped
//     name: Cherries
//     moves: 25                            (optional; the tuner finds them otherwise)
//     stars: 300 900 1400                  (optional, likewise)
//     queue: G ? R                         the first balls; ? is a free colour (optional)
//     booster: BoosterRocket               the bar's third slot (optional; drawn at random without it)
//
// The board is described in board/level/text_board.h.
#pragma once

#include "board/level/level_data.h"

#include <memory>
#include <string_view>

namespace Levels {

// Moves and stars that the source leaves open are 0. Throws std::invalid_argument for a line or a cell that it cannot
// read.
std::shared_ptr<LevelData> ReadLevelSource(std::string_view source);

} // namespace Levels
