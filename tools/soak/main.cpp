/*
 * Runs one kind of trial over a range of seeds, each in a child process, so that a crash or a kill
 * ends one run and not the whole series. The command line is read once, in the parent. The parent
 * then keeps up to the allowed number of children going and learns only their wait status, while
 * the trial itself runs and reports its error in the child. Failed seeds are printed with a
 * command that repeats them, and one failure is enough to make the program's exit status a
 * failure.
 */
#include "playtest/arguments.h"
#include "soak/process.h"
#include "soak/runs.h"

#include <fmt/format.h>

#include <map>
#include <span>

namespace {

constexpr const char* kUsage =
    "usage: soak journey LEVELS | rough MINUTES | kills COUNT | journals COUNT | reverts COUNT\n"
    "            [--seed FIRST] [--runs N] [--jobs N] [--pictures DIR]";

struct CommandLine {
    std::string trial;
    // Levels, minutes or kills in each run.
    int size = 0;
    int seed = 1;
    int runs = 1;
    int jobs = 1;
    std::string pictures;
};

CommandLine Parse(std::span<char*> words) {
    // Words come in pairs, first the trial and its size, then options with their values. An even
    // count is what lets the loop read words[i + 1]: "kills 20 --seed" has three words and is
    // refused.
    if (words.empty() || words.size() % 2 != 0)
        throw std::invalid_argument(kUsage);
    const auto number = [](const char* word) { return Playtest::Arguments(word).Integer(); };
    CommandLine line{words[0], number(words[1])};
    for (std::size_t i = 2; i < words.size(); i += 2) {
        const std::string_view option = words[i];
        if (option == "--seed")
            line.seed = number(words[i + 1]);
        else if (option == "--runs")
            line.runs = number(words[i + 1]);
        else if (option == "--jobs")
            line.jobs = number(words[i + 1]);
        else if (option == "--pictures")
            line.pictures = words[i + 1];
        else
            throw std::invalid_argument(kUsage);
    }
    // Without a job RunAll would wait for a child that it never started. The seed may be any
    // number.
    if (std::min({line.size, line.runs, line.jobs}) < 1)
        throw std::invalid_argument(kUsage);
    return line;
}

// Called in the child, so an unknown trial is noticed only here and fails every run.
void Run(const CommandLine& line, int seed) {
    if (line.trial == "journey")
        Soak::RunJourney(seed, line.size, line.pictures);
    else if (line.trial == "rough")
        Soak::RunRoughPlay(seed, line.size);
    else if (line.trial == "kills")
        Soak::RunKills(seed, line.size);
    else if (line.trial == "journals")
        Soak::RunLostJournals(seed, line.size);
    else if (line.trial == "reverts")
        Soak::RunReverts(seed, line.size);
    else
        throw std::invalid_argument(kUsage);
}

// A process for each seed. Gives the number that failed.
int RunAll(const CommandLine& line, const char* program) {
    std::map<pid_t, int> seeds;
    int failures = 0;
    // With 5 runs and 2 jobs, two children start at once and each later one when another has
    // ended. The loop goes on after the last start until the map is empty.
    for (int started = 0; started < line.runs || !seeds.empty();) {
        if (started < line.runs && std::ssize(seeds) < line.jobs) {
            const int seed = line.seed + started++;
            seeds[Soak::StartProcess([&] { Run(line, seed); })] = seed;
            continue;
        }
        int status = 0;
        // Children end in any order. Taking the entry out gives the seed and also frees the place
        // for the next start.
        const int seed = seeds.extract(wait(&status)).mapped();
        // Zero only for a normal exit with success, so both a thrown error and a death by signal
        // count.
        if (status != 0) {
            ++failures;
            fmt::print("FAILED{}; to repeat: {} {} {} --seed {}\n",
                       WIFSIGNALED(status) ? fmt::format(" by signal {}", WTERMSIG(status)) : "", program, line.trial,
                       line.size, seed);
        }
    }
    return failures;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const CommandLine line = Parse({argv + 1, argv + argc});
        const int failures = RunAll(line, argv[0]);
        fmt::print("{} of {} runs passed\n", line.runs - failures, line.runs);
        return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
