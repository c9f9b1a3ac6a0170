// Shows an artist every sprite of one sheet, labelled, with its bounds and its pivot.
#pragma once

#include "baker/cache.h"

namespace Baker {

// Returns the failures, each naming its source.
[[nodiscard]] std::vector<std::string> WriteContactSheet(const fs::path& sheet, const fs::path& png,
                                                         const Cache& cache);

} // namespace Baker
