// The files of the baked assets folder, by a path relative to it such as "tables/balls.json".
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Resources {

// Until it is set, the folder "assets" beside the program.
const std::filesystem::path& Root();
void SetRoot(std::filesystem::path root);

// Where the resource would be on disk. Nothing for a path that is absolute or could leave the assets folder.
std::optional<std::filesystem::path> Resolve(std::string_view path);
bool Exists(std::string_view path);
std::optional<std::string> ReadText(std::string_view path);
// The paths of all files in and below a folder, sorted.
std::vector<std::string> List(std::string_view folder);

} // namespace Engine::Resources
