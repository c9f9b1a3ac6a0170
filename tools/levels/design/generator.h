// Designs a level for a slot of the catalogue.
#pragma once

#include "levels/catalogue.h"

namespace Levels {

// A level source (see level_source.h) without moves and stars. The same slot and draft always give the same level;
// another draft keeps the leading motif, the target and the features, and changes the rest.
std::string GenerateLevel(const Slot& slot, int draft, const MotifLibrary& library);

} // namespace Levels
