// The file beside the save in which analytics and attribution keep their records, one JSON object a line. Nothing
// leaves the machine, and a failure to write loses only the line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace Engine {
class Json;
}

namespace Platform {

class Clock;

class Journal {
public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 512 << 10;

    // A full file becomes "<file>.old", replacing the one before. Without a file nothing is written.
    Journal(std::filesystem::path file, const Clock& clock, std::uintmax_t maxBytes = kDefaultMaxBytes);

    void Append(std::string_view kind, const Engine::Json& fields);

private:
    std::filesystem::path m_file;
    const Clock& m_clock;
    std::uintmax_t m_maxBytes;
};

} // namespace Platform
