/*
 * Reads the hand-drawn motifs from four text files into sketches, and decides which motif each
 * turn is dealt. A file is a series of blocks, each a name followed by its rows and closed by an
 * empty line.
 */
#include "levels/design/motif_library.h"

#include "levels/design/patterns.h"
#include "levels/files.h"

#include <numeric>
#include <sstream>

namespace Levels {
namespace {

Ball ReadBall(char letter) {
    // Both halves list the colours in the same order, so kColorCount must be half the length. The
    // letter "o" is at 7, which gives colour 7 % 5 = 2, the same as "O", but as a seat.
    constexpr std::string_view kLetters = "BGORVbgorv";
    if (const std::size_t at = kLetters.find(letter); at != std::string_view::npos)
        return {.color = static_cast<int>(at % kColorCount), .isSeat = at >= kColorCount};
    if (letter == '#')
        return {.kind = "#"};
    if (letter != 'x' && letter != '+')
        throw std::invalid_argument("unknown letter");
    return {.isSeat = letter == '+'};
}

// The index of a character is its column, so drawings must keep the grid's stagger; a ball in
// between throws.
void ReadRow(const std::string& line, int row, Sketch& sketch) {
    for (int column = 0; column < std::ssize(line); ++column) {
        if (line[column] == ' ' || line[column] == '.')
            continue;
        if (!Spot{row, column}.IsOnGrid())
            throw std::invalid_argument("a ball is off the grid");
        sketch.balls[{row, column}] = ReadBall(line[column]);
    }
}

std::vector<Motif> ReadMotifs(const std::filesystem::path& file) {
    std::vector<Motif> motifs;
    std::istringstream lines(ReadFile(file));
    for (std::string name; std::getline(lines, name);) {
        Motif& motif = motifs.emplace_back(Motif{name, {}});
        try {
            int row = 0;
            // An empty line ends the motif, so a blank row inside a drawing needs at least a dot
            // or a space. A second empty line would be read as the next name.
            for (std::string line; std::getline(lines, line) && !line.empty();)
                ReadRow(line, row++, motif.sketch);
        } catch (const std::invalid_argument& error) {
            throw std::runtime_error(file.string() + ": " + name + ": " + error.what());
        }
    }
    return motifs;
}

} // namespace

// Turns are dealt in rounds, each a shuffle in which every index comes up once: with 4 motifs,
// turn 9 is position 1 of round 2. The result depends on nothing but turn and count, so it is
// repeatable, but adding a motif to a file reshuffles that file's whole deal.
int DealtIndex(int turn, int count) {
    constexpr std::uint64_t kRoundSeed = 0x9e3779b97f4a7c15u;
    const auto order = [count](int round) {
        std::vector<int> indices(count);
        std::iota(indices.begin(), indices.end(), 0);
        Chance(kRoundSeed * static_cast<std::uint64_t>(round + 1) + static_cast<std::uint64_t>(count)).Shuffle(indices);
        return indices;
    };
    const int round = turn / count;
    std::vector<int> indices = order(round);
    if (round > 0 && count > 1 && indices.front() == order(round - 1).back())
        std::swap(indices.front(), indices.back());
    return indices[turn % count];
}

MotifLibrary MotifLibrary::Load(const std::filesystem::path& folder) {
    // Filled by position, and all four have the same type, so the compiler would not notice a
    // swap.
    return {ReadMotifs(folder / "pictures.txt"), ReadMotifs(folder / "frames.txt"), ReadMotifs(folder / "pockets.txt"),
            ReadMotifs(folder / "charms.txt")};
}

} // namespace Levels
