/*
 * Builds a level from its text source. ReadLevelSource parses the board below the first empty
 * line, sets defaults, and then passes each line above to ReadSetting, which overwrites them. The
 * board must come first, because it creates the level that the settings are written into.
 */
#include "levels/level_source.h"

#include "board/level/text_board.h"
#include "board/model/balls_configure.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace Levels {
namespace {

// Blanks between letters are skipped, so "B G?" and "BG?" both give 1, 2, 0. Any other letter
// rejects the line.
bool ReadQueue(std::istream& value, LevelData& level) {
    // A letter's place is its entry in the level's queue.
    constexpr std::string_view kLetters = "?BGORV";
    level.ballColorsInQueue.clear();
    for (char letter = 0; value >> letter;) {
        const std::size_t entry = kLetters.find(letter);
        if (entry == std::string_view::npos)
            return false;
        level.ballColorsInQueue.push_back(static_cast<int>(entry));
    }
    return true;
}

bool ReadSetting(const std::string& line, LevelData& level) {
    std::istringstream value(line);
    std::string key;
    // Takes the key up to the colon and skips the blanks after it, so that `value` stands at the
    // setting itself.
    std::getline(value, key, ':') >> std::ws;

    if (key == "moves")
        return static_cast<bool>(value >> level.availableBallAmount);
    // Needs a number for every entry of the array; one too few fails the line.
    if (key == "stars")
        return std::ranges::all_of(level.goalPointArray, [&](int& score) { return static_cast<bool>(value >> score); });
    if (key == "queue")
        return ReadQueue(value, level);

    std::string text;
    std::getline(value, text);
    if (key == "booster") {
        const std::optional<BallType> type = BallTypeFromName(text);
        level.boosterTypeInGUI = type.value_or(BallType::RandomBooster);
        return type.has_value();
    }
    if (key == "name")
        level.SetName(text);
    // An idea is accepted but not stored; unknown keys fail.
    return key == "name" || key == "idea";
}

} // namespace

std::shared_ptr<LevelData> ReadLevelSource(std::string_view source) {
    const std::size_t gap = source.find("\n\n");
    if (gap == std::string_view::npos)
        throw std::invalid_argument("an empty line must part the settings from the board");

    const std::shared_ptr<LevelData> level = TextBoard::ToLevel(source.substr(gap + 2), BallsConfigure::Shipped());
    level->availableBallAmount = 0;
    level->goalPointArray = {};
    level->colorRandomAmount = static_cast<int>(level->colorIndexArray.size());
    level->comboBoosterRewards = {BallType::BoosterFireball, BallType::BoosterLighting, BallType::BoosterRocket};

    std::istringstream settings{std::string(source.substr(0, gap))};
    for (std::string line; std::getline(settings, line);)
        if (!ReadSetting(line, *level))
            throw std::invalid_argument("cannot read \"" + line + "\"");
    return level;
}

} // namespace Levels
