/*
 * Keeps the tuning results as comma-separated text, one line per level. Loading, saving and
 * appending share one list of fields, so the column order is set in a single place, and the
 * heading has to agree with it.
 */
#include "levels/tuning/tuning_table.h"

#include "levels/catalogue.h"
#include "levels/files.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Levels {
namespace {

constexpr char kHeading[] = "level,draft,moves,star 1,star 2,star 3,seed,plays,wins,three-star wins,fresh plays,"
                            "fresh wins,random plays,random wins\n";

// For a const Tuning these are pointers to const, so the same list serves both writing and
// reading.
auto Fields(auto& t) {
    return std::array{&t.draft,      &t.moves,        &t.stars[0],    &t.stars[1],      &t.stars[2],
                      &t.seed,       &t.fitted.plays, &t.fitted.wins, &t.threeStarWins, &t.fresh.plays,
                      &t.fresh.wins, &t.random.plays, &t.random.wins};
}

std::string Line(std::string line, const Tuning& tuning) {
    for (const int* field : Fields(tuning))
        line += fmt::format(",{}", *field);
    return line + '\n';
}

} // namespace

TuningTable LoadTuning(const std::filesystem::path& file) {
    TuningTable table;
    std::istringstream lines(ReadFile(file));
    std::string line;
    // The first getline only skips the heading, so the file must start with one.
    for (std::getline(lines, line); std::getline(lines, line);) {
        // With the commas turned to blanks, >> can split the line, which is why a level's name may
        // hold neither.
        std::ranges::replace(line, ',', ' ');
        std::istringstream words(line);
        std::string name;
        words >> name;
        for (int* field : Fields(table[name]))
            if (!(words >> *field))
                throw std::runtime_error(fmt::format("{}: cannot read the line of {}", file.string(), name));
    }
    return table;
}

void SaveTuning(const std::filesystem::path& file, const TuningTable& table) {
    std::string text = kHeading;
    // Entries whose name is not in the catalogue are dropped here.
    for (const Slot& slot : Catalogue())
        if (table.contains(slot.name))
            text += Line(slot.name, table.at(slot.name));
    WriteFile(file, text);
}

void AppendTuning(const std::filesystem::path& file, const std::string& name, const Tuning& tuning) {
    // The flush comes before the stream is tested, so that a write that fails shows up here.
    if (!(std::ofstream(file, std::ios::app) << Line(name, tuning) << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace Levels
