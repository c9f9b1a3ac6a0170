// Whole text files outside the assets folder. Both functions throw std::runtime_error with the file's name.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {

std::string ReadTextFile(const std::filesystem::path& path);
// Makes the folder if it is missing. A failure leaves an existing file as it was.
void WriteTextFile(const std::filesystem::path& path, std::string_view text);

} // namespace Platform
