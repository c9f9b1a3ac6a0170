// What the bot's plays have settled for each level, and what they showed: tools/levels/tuning.csv.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>

namespace Levels {

struct Tally {
    int plays = 0;
    int wins = 0;

    float Rate() const { return plays > 0 ? static_cast<float>(wins) / static_cast<float>(plays) : 0; }
};

struct Tuning {
    int draft = 0;
    int moves = 0;
    std::array<int, 3> stars{};
    // The seed of the bot's quickest win.
    int seed = 0;

    // On the seeds that the moves were fitted to.
    Tally fitted;
    int threeStarWins = 0;
    // On other seeds.
    Tally fresh;
    Tally random;
};

// By level name.
using TuningTable = std::map<std::string, Tuning>;

// A later line replaces an earlier one of the same name.
TuningTable LoadTuning(const std::filesystem::path& file);
// In the catalogue's order.
void SaveTuning(const std::filesystem::path& file, const TuningTable& table);
// Safe while other processes do the same.
void AppendTuning(const std::filesystem::path& file, const std::string& name, const Tuning& tuning);

} // namespace Levels
