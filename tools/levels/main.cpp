// The level tool; docs/levels.md explains it. It is run from the project's root.
#include "core/text_parsing.h"
#include "engine/scene/world.h"
#include "levels/files.h"
#include "levels/likeness.h"
#include "levels/reports/contact_sheet.h"
#include "levels/reports/win_rate_plot.h"
#include "levels/shipping.h"
#include "levels/tuning/tuner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <regex>
#include <thread>

namespace Levels {
namespace {

// This text is itself passed as the format string, so a brace added to it would have to be
// doubled.
constexpr char kUsage[] = R"(usage: levels COMMAND [LEVEL...]
  tune      picks each level's draft, moves and stars by the bot's plays
  redraft   the same, but passes over the present draft
  measure   plays each level on seeds that the tuning has not seen
  ship      writes the level files, the target lists, the segmentation's moves and the win-rate plot
  show      prints the levels' sources
  sheet     prints a contact sheet as SVG
  alike     lists the pairs of levels whose boards look alike
A LEVEL is a name (climb_oak_3), a series (climb_oak), a number or a range (31-60); without any, all are meant.
JOBS sets the number of processes that play.
)";
constexpr char kFolder[] = "tools/levels";
constexpr char kTuningFile[] = "tools/levels/tuning.csv";

// A word made of digits, or of two numbers with a dash, is compared with map numbers only;
// anything else must be a full name or, off the map, a series. So "climb_oak" meets slot 3 of that
// series as "climb_oak_3".
bool IsMeant(const Slot& slot, const std::string& word) {
    static const std::regex range(R"((\d+)(?:-(\d+))?)");
    std::smatch bounds;
    if (!std::regex_match(word, bounds, range))
        return slot.name == word || (!slot.IsOnMap() && slot.name == fmt::format("{}_{}", word, slot.number));
    // A single number serves as both bounds: "31" leaves the second group unmatched, so the first
    // is read again.
    return slot.IsOnMap() && slot.number >= std::stoi(bounds[1]) &&
           slot.number <= std::stoi(bounds[bounds[2].matched ? 2 : 1]);
}

// Walks the catalogue rather than the words, so the result keeps the catalogue's order and holds a
// slot once even where words overlap.
std::vector<Slot> Select(const std::vector<std::string>& words) {
    std::vector<Slot> slots;
    for (const Slot& slot : Catalogue())
        if (words.empty() || std::ranges::any_of(words, [&](const std::string& word) { return IsMeant(slot, word); }))
            slots.push_back(slot);
    if (slots.empty())
        throw std::runtime_error("there is no such level");
    return slots;
}

using Job = std::function<Tuning(Tuner&, const Slot&)>;

// Plays every stride-th slot from first on: with a stride of 4, the share of 1 is slots 1, 5, 9
// and so on. A failure is printed and remembered, but the rest of the share is still played.
bool PlayShare(const Workshop& workshop, const std::vector<Slot>& slots, int first, int stride, const Job& job) {
    bool isSound = true;
    // Made at the first slot and kept for the next ones. It is built inside the try block, so a
    // failure to start is reported like a failed play.
    std::optional<Tuner> tuner;
    for (int i = first; i < std::ssize(slots); i += stride) {
        try {
            AppendTuning(kTuningFile, slots[i].name, job(tuner ? *tuner : tuner.emplace(workshop), slots[i]));
        } catch (const std::exception& error) {
            fmt::print(stderr, "levels: {}\n", error.what());
            isSound = false;
            // The next slot starts with a new tuner, not with whatever state the exception left
            // behind.
            tuner.reset();
        }
    }
    return isSound;
}

// A process holds one game, so the plays are shared out among processes. Each result is saved as it comes.
void PlayAll(const Workshop& workshop, const std::vector<Slot>& slots, const Job& job) {
    const char* setting = std::getenv("JOBS");
    // A JOBS that is no number means one process, and so does a hardware count of 0, which the
    // standard allows when the count is unknown.
    const int jobs = std::max(1, setting ? TextParsing::ParseInt(setting).value_or(1)
                                         : static_cast<int>(std::thread::hardware_concurrency()));
    // There are never more processes than slots. The stride stays at jobs even then, so 3 slots
    // with 8 jobs give three processes one slot each.
    for (int first = 0; first < std::min<int>(jobs, std::ssize(slots)); ++first) {
        const pid_t child = fork();
        if (child < 0)
            throw std::runtime_error("cannot start a process");
        // The child must exit here; if it returned, it would go on with the loop and start
        // processes of its own.
        if (child == 0)
            std::exit(PlayShare(workshop, slots, first, jobs, job) ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    bool isSound = true;
    // Runs until no child is left, even after a failure. A child that died from a signal has a
    // status other than 0 too, so it also counts as failed.
    for (int status = 0; wait(&status) > 0;)
        isSound = isSound && status == 0;
    // The children appended to the file on their own, so the parent reads it afresh and writes it
    // back as one table. This comes before the throw, so that one failed level does not cost the
    // others their results.
    SaveTuning(kTuningFile, LoadTuning(kTuningFile));
    if (!isSound)
        throw std::runtime_error("not every level could be played");
}

// Only the draft number is taken from the table, as moves and stars do not change an outline.
std::vector<Board> Boards(const Workshop& workshop, TuningTable& table, const std::vector<Slot>& slots) {
    std::vector<Board> boards;
    for (const Slot& slot : slots)
        boards.push_back({slot.name, workshop.Draft(slot, table[slot.name].draft), PlaceOf(slot)});
    return boards;
}

// False for an unknown command.
bool Run(const std::string& command, const std::vector<Slot>& slots) {
    const Workshop workshop(kFolder);
    TuningTable table = LoadTuning(kTuningFile);

    if (command == "tune" || command == "redraft") {
        PlayAll(workshop, slots, [&](Tuner& tuner, const Slot& slot) {
            // The comparison adds 1 for a redraft: with draft 7 in the table, tune starts its
            // search at 7 and redraft at 8.
            return tuner.Tune(slot, table[slot.name].draft + (command == "redraft"));
        });
    } else if (command == "measure") {
        // A level without an entry makes at() throw inside PlayShare, which reports it and goes on
        // to the next slot.
        PlayAll(workshop, slots,
                [&](Tuner& tuner, const Slot& slot) { return tuner.Measure(slot, table.at(slot.name)); });
    } else if (command == "ship") {
        // Not used by name, but ShipLevels needs a World to exist, so it has to outlive the calls
        // below.
        const Engine::World world;
        // Checks the whole catalogue whatever levels were named, since all of them are shipped,
        // and does so before the first file is written.
        if (const std::vector<LookAlikes> pairs = FindLookAlikes(Boards(workshop, table, Catalogue())); !pairs.empty())
            throw std::runtime_error(fmt::format("{} and {} look alike: redraft one", pairs[0].first, pairs[0].second));
        ShipLevels(workshop, table, "assets");
        WriteFile("docs/win_rates.svg", DrawWinRatePlot(table));
    } else if (command == "show") {
        for (const Slot& slot : slots)
            fmt::print("{}\n", workshop.Source(slot, table[slot.name].draft));
    } else if (command == "sheet") {
        const Engine::World world;
        std::vector<Exhibit> exhibits;
        for (const Slot& slot : slots) {
            const std::shared_ptr<LevelData> level = workshop.Finished(slot, table[slot.name]);
            exhibits.push_back(
                {fmt::format("{} {} ({})", slot.number, level->Name(), level->availableBallAmount), level});
        }
        fmt::print("{}\n", DrawContactSheet(exhibits));
    } else if (command == "alike") {
        const Engine::World world;
        // The chosen levels are compared only with one another, so naming a single one prints
        // nothing.
        for (const LookAlikes& pair : FindLookAlikes(Boards(workshop, table, slots)))
            fmt::print("{} {} {:.0f}%\n", pair.first, pair.second, 100 * pair.likeness);
    } else {
        return false;
    }
    return true;
}

} // namespace
} // namespace Levels

int main(int argc, char** argv) {
    try {
        // The count is tested first, because without a command argv + 2 would lie past the end.
        // Select runs before Run, so an unknown level is reported ahead of an unknown command.
        if (argc > 1 && Levels::Run(argv[1], Levels::Select({argv + 2, argv + argc})))
            return 0;
        fmt::print(stderr, Levels::kUsage);
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "levels: {}\n", error.what());
        return 1;
    }
}
