// Packs sprites into pages, and writes the index that the game reads.
#pragma once

#include "baker/sheet.h"

namespace Baker {

// Pages are this many texels a side unless asked to be larger, up to the other, which every desktop graphics card
// takes.
constexpr int kPageSide = 2048;
constexpr int kLargestPageSide = 4096;

// An atlas's name and its sprites.
using NamedSprites = std::pair<std::string, std::vector<Sprite>>;

// Packs the sprites of all those atlases onto the same pages, `<pagesName>.<n>.page` of up to `side` texels a side,
// and returns a folder that holds them and a `<name>.json` for each atlas.
fs::path BakeAtlases(const std::string& pagesName, const std::vector<NamedSprites>& atlases, int side,
                     const Cache& cache);

} // namespace Baker
