#include "platform/regular_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Platform {

namespace {

// Before the umask, as for any file that the game makes.
constexpr mode_t kNewFileMode = 0666;

} // namespace

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        if (m_value >= 0)
            close(m_value);
        m_value = std::exchange(other.m_value, -1);
    }
    return *this;
}

FileDescriptor::~FileDescriptor() {
    if (m_value >= 0)
        close(m_value);
}

FileDescriptor OpenRegularFile(const std::filesystem::path& path, int flags) {
    FileDescriptor file(open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, kNewFileMode));
    // Written to without a reader, a pipe refuses the open with this; so do a socket and a device that is not there.
    if (file.Get() < 0 && errno == ENXIO)
        throw NotRegularFileError(fmt::format("{} is not a regular file", path.string()));
    if (file.Get() < 0)
        throw std::system_error(errno, std::generic_category(), fmt::format("cannot open {}", path.string()));
    struct stat status {};
    if (fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        throw NotRegularFileError(fmt::format("{} is not a regular file", path.string()));
    return file;
}

void CheckRegularOrAbsent(const std::filesystem::path& path) {
    try {
        OpenRegularFile(path, O_RDONLY);
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::no_such_file_or_directory)
            throw;
    }
}

} // namespace Platform
