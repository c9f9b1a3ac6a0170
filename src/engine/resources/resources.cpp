/*
 * Turns resource names into files below one root folder, then reads or lists them. Names pass
 * through Resolve first, and a refused name or a missing file gives an empty result instead of an
 * exception.
 */
#include "engine/resources/resources.h"

#include <SDL_filesystem.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

namespace Engine::Resources {

namespace fs = std::filesystem;

namespace {

fs::path& RootFolder() {
    // Worked out on first use and then kept. SDL allocates the program's folder, so SDL_free must
    // release it; when SDL has none to give, the working directory takes its place.
    static fs::path root = [] {
        const std::unique_ptr<char, void (*)(void*)> programFolder(SDL_GetBasePath(), SDL_free);
        return fs::path(programFolder ? programFolder.get() : ".") / "assets";
    }();
    return root;
}

} // namespace

const fs::path& Root() {
    return RootFolder();
}

void SetRoot(fs::path root) {
    RootFolder() = std::move(root);
}

std::optional<fs::path> Resolve(std::string_view path) {
    // These are separators, drive marks or the end of the name on one system or another.
    constexpr std::string_view kForbidden{"\\:\0", 3};
    const fs::path relative(path);
    // The explicit length of 3 keeps the zero character in kForbidden. The path is compared part
    // by part, so "a/../b" is refused while "a..b" passes.
    if (path.empty() || path.find_first_of(kForbidden) != std::string_view::npos || relative.has_root_path() ||
        std::find(relative.begin(), relative.end(), "..") != relative.end())
        return {};
    return Root() / relative;
}

bool Exists(std::string_view path) {
    std::error_code ignored;
    const auto file = Resolve(path);
    // With an error code, a file that is missing or cannot be queried counts as absent instead of
    // throwing.
    return file && fs::is_regular_file(*file, ignored);
}

std::optional<std::string> ReadText(std::string_view path) {
    // Some systems let a folder be opened like a file, so only regular files go on.
    if (!Exists(path))
        return {};
    const std::ifstream file(*Resolve(path), std::ios::binary);
    if (!file)
        return {};
    std::ostringstream text;
    // An empty file gives an empty string, which differs from the empty optional for a missing
    // one.
    text << file.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> paths;
    std::error_code ignored;
    // A folder that cannot be opened yields no entries. An empty name is refused by Resolve, so
    // the root itself is listed as ".".
    if (const auto start = Resolve(folder))
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(*start, ignored))
            if (entry.is_regular_file())
                paths.push_back(entry.path().lexically_relative(Root()).generic_string());
    // Directories come in no fixed order, so sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}

} // namespace Engine::Resources
