// What the baker needs of the operating system: files, other programs and threads.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Baker {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file);
void WriteFile(const fs::path& file, std::string_view content);

// Every file below the folder, hidden ones excepted, in a fixed order.
std::vector<fs::path> ListFiles(const fs::path& folder);

// Runs a program, without a shell, and returns what it printed. Throws with that text when it fails.
std::string Run(const std::vector<std::string>& command);

// A piece of work, and the source to blame when it throws.
struct Job {
    std::string source;
    std::function<void()> work;
};

// Runs the jobs on all cores. One failure does not stop the others; each comes back as "source: reason".
[[nodiscard]] std::vector<std::string> RunJobs(const std::vector<Job>& jobs);

} // namespace Baker
