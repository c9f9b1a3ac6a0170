#include "platform/journal.h"

#include "engine/json/json.h"
#include "platform/clock.h"
#include "platform/regular_file.h"

#include <fcntl.h>
#include <unistd.h>

namespace Platform {

Journal::Journal(std::filesystem::path file, const Clock& clock, std::uintmax_t maxBytes)
    : m_file(std::move(file)), m_clock(clock), m_maxBytes(maxBytes) {}

void Journal::Append(std::string_view kind, const Engine::Json& fields) {
    if (m_file.empty())
        return;
    const std::string line = Engine::Json().Set("time", m_clock.UtcNow().ToString()).Set(kind, fields).Dump() + '\n';

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(m_file, error);
    if (!error && size + line.size() > m_maxBytes) {
        std::filesystem::rename(m_file, m_file.string() + ".old", error);
        if (error)
            return;
    }
    // A file that cannot be opened, or is not a regular one, loses only the line, and so does a short write.
    try {
        const FileDescriptor file = OpenRegularFile(m_file, O_WRONLY | O_CREAT | O_APPEND);
        [[maybe_unused]] const ssize_t written = write(file.Get(), line.data(), line.size());
    } catch (const std::runtime_error&) {
    }
}

} // namespace Platform
