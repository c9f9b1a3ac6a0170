/*
 * Runs work in forked children and gives each process a scratch folder of its own.
 */
#include "soak/process.h"

#include <fmt/format.h>
#include <sys/resource.h>

namespace Soak {

pid_t StartProcess(const std::function<void()>& work) {
    // Text still in the buffers would be copied by the fork and printed twice.
    std::fflush(nullptr);
    const pid_t process = fork();
    if (process < 0)
        throw std::system_error(errno, std::generic_category());
    if (process > 0)
        return process;

    // An endless loop is a failure too.
    constexpr rlimit kProcessorSeconds{1800, 1800};
    // Counts processor time, not time spent waiting. A child over the limit ends by a signal.
    setrlimit(RLIMIT_CPU, &kProcessorSeconds);
    try {
        work();
    } catch (const std::exception& error) {
        fmt::print("{}\n", error.what());
        std::exit(EXIT_FAILURE);
    }
    // Leaving by exit keeps the child out of the caller's code and does not unwind the stack, so a
    // ScratchFolder held by the caller is not deleted under the parent.
    std::exit(EXIT_SUCCESS);
}

int WaitFor(pid_t process) {
    int status = 0;
    waitpid(process, &status, 0);
    return status;
}

ScratchFolder::ScratchFolder()
    : m_path(std::filesystem::temp_directory_path() / fmt::format("flumo-soak-{}", getpid())) {
    // An earlier process with the same number may have left its folder.
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directory(m_path);
}

ScratchFolder::~ScratchFolder() {
    // With an error code the removal does not throw, which a destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace Soak
