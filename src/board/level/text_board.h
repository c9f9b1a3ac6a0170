// Turns a board drawn as text into a level, for tests, fixtures and the level tools.
//
//     R R G G B
//      R g . B
//     O O *  . V
//
// A line is a row and blanks part its cells. The first row gives the width; odd rows have one cell fewer, and a short
// row is filled with empty cells. A cell is a ball, optionally followed by `:shield` and by `>row,cell` for each ball
// that it controls (`R:lock>1,0>1,1`).
//
//     .           empty                     B G O R V   blue, green, orange, red, violet
//     ?           a random colour           b g o r v   a Flumo trapped in that colour
//     #           turtle obstacle           *           prickly
//     ~           cloud                     @           chestnut to collect
//     =           one more cell of the ball to its left; ^ of the ball to its upper left, / to its upper right
//
// Other kinds go by name, with a colour letter, `?` or a number as the subtype (`magicR`, `add?`, `clock5`, `drum1`):
//     squirrel add remove change magic mask unmask           (take a colour)
//     fire rocket lightning rainbow booster boss worm drum death dark egg smoke nosmoke spike nospike clock
// Shields: ice gift creeper creeperL creeperR lock lockL lockR rock.
#pragma once

#include "board/level/level_data.h"

#include <memory>
#include <string_view>

class BallsConfigure;

namespace TextBoard {

/// The board with its colours exactly as drawn. The target is every Flumo, or else every squirrel, chestnut, worm or
/// boss; the other settings are LevelData's defaults. `LevelJsonParser::ToJSON` makes a level file of the result.
/// Throws std::invalid_argument, naming the cell, for anything it cannot read.
std::shared_ptr<LevelData> ToLevel(std::string_view board, BallsConfigure& ballsConfigure);

} // namespace TextBoard
