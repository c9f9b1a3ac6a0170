// Words in the art that come from a string table: <text data-term="lettering_go" data-width="820"/>.
#pragma once

#include "baker/sheet.h"

namespace Baker {

inline const fs::path kFirstLanguage = "en";

bool HasTerms(const fs::path& sheet);

// Writes that table's words, shrunk about the origin where they would be wider than `data-width`.
// It throws for a term that the table lacks.
Letterer LettererFor(const fs::path& stringTable, const Cache& cache);

} // namespace Baker
