/*
 * Reads a file whole, byte for byte, and writes one by way of a draft beside it that takes the
 * target's name only when complete.
 */
#include "platform/text_file.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Platform {

namespace fs = std::filesystem;

std::string ReadTextFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    // On some systems a directory opens like a file, hence the second test.
    if (!file || fs::is_directory(path))
        throw std::runtime_error("Cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteTextFile(const fs::path& path, std::string_view text) {
    const fs::path draft = path.string() + ".draft";
    std::error_code error;
    fs::create_directories(path.parent_path(), error);

    std::ofstream file(draft, std::ios::binary);
    file << text;
    // Closing flushes what is buffered, so a full disk may show only now.
    file.close();
    if (file)
        fs::rename(draft, path, error);
    if (!file || error) {
        fs::remove(draft, error);
        throw std::runtime_error("Cannot write " + path.string());
    }
}

} // namespace Platform
