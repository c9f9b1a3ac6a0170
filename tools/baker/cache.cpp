#include "baker/cache.h"

#include <fmt/format.h>

#include <cstdlib>

namespace Baker {
namespace {

// Raise this whenever the same source starts to bake into something else.
constexpr int kBakerVersion = 1;

} // namespace

Cache::Cache(const fs::path& folder) : m_folder(fs::absolute(folder)) {
    fs::create_directories(m_folder);
}

fs::path Cache::Fetch(std::string_view recipe, const std::function<void(const fs::path&)>& make) const {
    const size_t hash = std::hash<std::string_view>{}(recipe);
    fs::path piece = m_folder / fmt::format("{}-{:016x}-{:x}", kBakerVersion, hash, recipe.size());
    if (fs::exists(piece))
        return piece;

    std::string draft = m_folder / "draft-XXXXXX";
    if (!mkdtemp(draft.data()))
        throw std::runtime_error("cannot write to the cache " + m_folder.string());
    try {
        make(draft);
        fs::rename(draft, piece);
    } catch (...) {
        fs::remove_all(draft);
        // The rename fails when another baker finished the same piece first, and theirs is as good.
        if (!fs::exists(piece))
            throw;
    }
    return piece;
}

} // namespace Baker
