// Packs sprites into pages, and writes the index that the game reads.
#pragma once

#include "baker/sheet.h"

namespace Baker {

// Returns a folder that holds `<name>.json` and its pages.
fs::path BakeAtlas(const std::string& name, const std::vector<Sprite>& sprites, const Cache& cache);

} // namespace Baker
