// Brings a folder of baked assets up to date with its sources.
#pragma once

#include "baker/cache.h"

namespace Baker {

// Bakes all that can be baked and returns the failures, each naming its source.
[[nodiscard]] std::vector<std::string> Bake(const fs::path& sources, const std::vector<fs::path>& fonts,
                                            const fs::path& output, const Cache& cache);

} // namespace Baker
