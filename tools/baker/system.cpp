/*
 * Wraps files, child processes and threads so that failures surface as exceptions or, from
 * RunJobs, as a list of texts. Run starts a program with its output and errors joined in one pipe,
 * reads that to the end and only then collects the exit status. RunJobs shares the work out
 * through an atomic counter and gathers what the jobs throw. Run keeps its state in local
 * variables, so several jobs may call it at once.
 */
#include "baker/system.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>

namespace Baker {

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

void WriteFile(const fs::path& file, std::string_view content) {
    std::ofstream stream(file, std::ios::binary);
    // The flush brings a failed write to light here; the destructor would swallow it.
    if (!(stream << content).flush())
        throw std::runtime_error("cannot write " + file.string());
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
            files.push_back(entry.path());
    // The file system promises no order. Since the list is complete before it is returned, a
    // caller may delete files while walking it.
    std::ranges::sort(files);
    return files;
}

// The command must hold at least the program's name, which is looked up in PATH. The pointers
// refer to the caller's strings, which outlive the call.
std::string Run(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    // Close-on-exec, or a program started by another thread would hold this pipe open.
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
    const auto [readEnd, writeEnd] = ends;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicates do not inherit close-on-exec, so the child keeps these two and loses the
    // original ends.
    posix_spawn_file_actions_adddup2(&actions, writeEnd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, writeEnd, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Must come before the reading: while this process holds a write end, read never reports the
    // end.
    close(writeEnd);

    std::string printed;
    std::array<char, 4096> buffer{};
    // Reading comes before waiting, or a child that fills the pipe would block for ever while this
    // process waits for it.
    for (ssize_t count = 0; (count = read(readEnd, buffer.data(), buffer.size())) > 0;)
        printed.append(buffer.data(), static_cast<size_t>(count));
    close(readEnd);

    // Checked this late so that both ends are closed by now. With no child, the loop above ended
    // at once.
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "cannot start " + command.front());
    int status = 0;
    // A program killed by a signal counts as failed too.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(fmt::format("{} failed: {}", command.front(), printed));
    return printed;
}

std::vector<std::string> RunJobs(const std::vector<Job>& jobs) {
    // One slot for each job, written by the one thread that took it, so no lock is needed and the
    // failures keep the order of the jobs.
    std::vector<std::string> failures(jobs.size());
    std::atomic<size_t> next = 0;
    const auto takeJobs = [&] {
        for (size_t index = next++; index < jobs.size(); index = next++) {
            try {
                jobs[index].work();
            } catch (const std::exception& error) {
                failures[index] = fmt::format("{}: {}", jobs[index].source, error.what());
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        // Counts from 1 because the calling thread works as well: 8 cores make 7 helpers. If the
        // count is unknown, it is 0 and the caller does everything.
        for (unsigned core = 1; core < std::thread::hardware_concurrency(); ++core)
            helpers.emplace_back(takeJobs);
        takeJobs();
    }
    // An empty slot is a job that succeeded; a failure has at least the colon. The helpers were
    // joined at the end of the block above.
    std::erase(failures, "");
    return failures;
}

} // namespace Baker
