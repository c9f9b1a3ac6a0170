// Keeps baked pieces by the content they were made from, so that nothing is baked twice in any build folder.
#pragma once

#include "baker/system.h"

namespace Baker {

class Cache {
public:
    explicit Cache(const fs::path& folder);

    // The folder of the piece that `recipe` describes in full. When there is none yet, `make` fills an empty one.
    // Safe against other threads and other bakers: a piece appears whole or not at all.
    fs::path Fetch(std::string_view recipe, const std::function<void(const fs::path&)>& make) const;

private:
    fs::path m_folder;
};

} // namespace Baker
