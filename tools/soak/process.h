// Work in a process of its own, which may crash, hang or be killed without taking the others along.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace Soak {

// No game may be running in the caller: its threads would not come along. An exception is printed and fails the
// process.
pid_t StartProcess(const std::function<void()>& work);
// Gives the status of `waitpid`.
int WaitFor(pid_t process);

class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace Soak
