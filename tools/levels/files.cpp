/*
 * Reads and writes whole files through streams that close when each call ends.
 */
#include "levels/files.h"

#include <fstream>
#include <sstream>

namespace Levels {

std::string ReadFile(const std::filesystem::path& path) {
    const std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& path, std::string_view text) {
    // Flushing before the test lets a failed write throw here.
    if (!(std::ofstream(path) << text << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace Levels
