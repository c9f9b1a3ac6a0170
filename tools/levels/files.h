// Whole files, read and written. Both throw std::runtime_error, naming the file.
#pragma once

#include <filesystem>
#include <string>

namespace Levels {

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, std::string_view text);

} // namespace Levels
