// Designs a level for a slot of the catalogue.
#pragma once

#include "levels/catalogue.h"

namespace Levels {

// A turn whose motif will not play well in any draft gives way to the next motif at each thousand drafts.
constexpr int kDraftsOfAMotif = 1000;

// A level source (see level_source.h) without moves and stars. The same slot and draft always give the same level;
// another draft keeps the target and the features, and the leading motif within its thousand, and changes the rest.
std::string GenerateLevel(const Slot& slot, int draft, const MotifLibrary& library);

} // namespace Levels
