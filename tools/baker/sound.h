// Renders tunes in ABC notation and synthesis recipes to Ogg. Each function returns the file that it made.
#pragma once

#include "baker/cache.h"

namespace Baker {

enum class Ending {
    RingsOut,
    Loops, // cut to the beat, with the ring of the last notes folded onto the start
};

fs::path BakeTune(const std::string& abc, Ending ending, const Cache& cache);
fs::path BakeEffect(const std::string& recipe, const Cache& cache);

} // namespace Baker
