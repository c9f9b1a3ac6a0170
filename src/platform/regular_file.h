// Opens a file by path only where a regular file stands. Anything else may hold the game up for ever: a pipe keeps an
// open call waiting for its other end, where no time-out or signal reaches, and a device may never end.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <utility>

namespace Platform {

class NotRegularFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Closed with its owner.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor = -1) : m_value(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : m_value(std::exchange(other.m_value, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    ~FileDescriptor();

    int Get() const { return m_value; }

private:
    int m_value;
};

// `flags` as for open(2); the call never waits. Throws NotRegularFileError for anything but a regular file, and
// std::system_error, naming the path, when it cannot be opened.
FileDescriptor OpenRegularFile(const std::filesystem::path& path, int flags);
// Throws as OpenRegularFile where something other than a regular file stands; nothing there will do.
void CheckRegularOrAbsent(const std::filesystem::path& path);

} // namespace Platform
