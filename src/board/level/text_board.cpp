/*
 * Reads a drawn board in one pass. ReadRows cuts the text into cells, CellAt finds the place of
 * each, and ReadCell either puts a new ball there or lets Extend enlarge a ball that was read
 * before. ReadBall finds the record through the tables of names below. ChooseTarget runs last,
 * because it counts the balls of the finished board.
 */
#include "board/level/text_board.h"

#include "board/level/level_reading.h"
#include "board/model/balls_configure.h"
#include "core/utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <sstream>

namespace {

using Words = std::vector<std::string>;
using enum BallType;

// A letter's position is its subtype, so "R" gives 3; both strings must keep the order of
// BallColor.
constexpr std::string_view kBallLetters = "BGORV";
constexpr std::string_view kFlumoLetters = "bgorv";

struct Kind {
    BallType type;
    /// What stands for this kind when its colour is `?`.
    std::optional<BallType> placeholder = {};
};

// The key is the part of a name before its colour or number, so a plain ball such as "R" has the
// empty key. No key may contain a capital B, G, O, R or V, a question mark or a digit, because
// ReadBall would cut the name there.
const std::map<std::string, Kind, std::less<>> kKinds{
    {"", {ColorBall, RandomColorBall}},
    {"#", {ObstacleBall}},
    {"*", {PricklyBall}},
    {"~", {CloudBall}},
    {"@", {QuestCollectBall}},
    {"squirrel", {QuestSquirrel}},
    {"add", {AddMovesBall, AddMovesBallRandomAtStart}},
    {"remove", {RemoveMovesBall, RemoveMovesBallRandomAtStart}},
    {"change", {ColorChangeBall, ColorChangeBallRandomAtStart}},
    {"magic", {MagicBall, MagicBallWithRandomColor}},
    {"mask", {MaskOnBall, MaskOnBallRandomColor}},
    {"unmask", {MaskOffBall, MaskOffBallRandomColor}},
    {"fire", {BoosterFireball}},
    {"rocket", {BoosterRocket}},
    {"lightning", {BoosterLighting}},
    {"rainbow", {BoosterRainbow}},
    {"booster", {RandomBooster}},
    {"boss", {QuestDefeatBall}},
    {"worm", {QuestWorm}},
    {"drum", {DrumBall}},
    {"death", {DeathBall}},
    {"dark", {DarkPowerBall}},
    {"egg", {EggBall}},
    {"smoke", {SmokeBallOnAtStart}},
    {"nosmoke", {SmokeBallOffAtStart}},
    {"spike", {SwitchSpikeOn}},
    {"nospike", {SwitchSpikeOff}},
    {"clock", {ClockBall}},
};

// Names are looked up whole, so the final L or R of a shield is not taken for a colour.
const std::map<std::string, ShieldType, std::less<>> kShields{
    {"ice", ShieldType::Ice},
    {"gift", ShieldType::GiftBox},
    {"creeper", ShieldType::Creeper},
    {"creeperL", ShieldType::CreeperLeft},
    {"creeperR", ShieldType::CreeperRight},
    {"lock", ShieldType::Lock},
    {"lockL", ShieldType::LockLeft},
    {"lockR", ShieldType::LockRight},
    {"rock", ShieldType::Rock},
};

// Empty text gives no parts, which makes "at(0)" throw in the functions that read a cell. A
// separator at the very end adds no empty part.
Words Split(const std::string& text, char separator) {
    Words parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);)
        parts.push_back(part);
    return parts;
}

// Blank lines do not count as rows, so a raw string may begin with a line break. Indentation is
// skipped as well: CellAt alone shifts the odd rows.
std::vector<Words> ReadRows(std::string_view board) {
    std::vector<Words> rows;
    for (const std::string& line : Split(std::string(board), '\n')) {
        std::istringstream stream(line);
        if (Words row{std::istream_iterator<std::string>(stream), {}}; !row.empty())
            rows.push_back(std::move(row));
    }
    return rows;
}

// Ball 2 lies in column 4 of an even row and in column 5 of an odd one.
int CellAt(const LevelData& level, int row, int ball) {
    return LevelReading::CellIndex(level, row, 2 * std::int64_t{ball} + row % 2);
}

BallStats& ReadBall(const std::string& text, BallsConfigure& balls) {
    const Words parts = Split(text, ':');
    const std::string& name = parts.at(0);
    const auto suffixAt = std::min(name.find_first_of("BGORV?0123456789"), name.size());
    const std::string suffix = name.substr(suffixAt);

    BallType type = QuestFlumo;
    int subtype = 0;
    // Without the length test, "find" would also accept an empty name or a run of these letters
    // such as "go".
    if (name.size() == 1 && kFlumoLetters.find(name) != std::string_view::npos) {
        subtype = static_cast<int>(kFlumoLetters.find(name));
    } else {
        // "clock5" splits into "clock" and subtype 5, "magicR" into "magic" and 3. "magic?" takes
        // the placeholder kind with subtype 0; a kind that has no placeholder throws.
        const Kind& kind = kKinds.at(name.substr(0, suffixAt));
        type = suffix == "?" ? kind.placeholder.value() : kind.type;
        if (suffix.size() == 1 && kBallLetters.find(suffix) != std::string_view::npos)
            subtype = static_cast<int>(kBallLetters.find(suffix));
        else if (!suffix.empty() && suffix != "?")
            subtype = std::stoi(suffix);
    }

    BallStats* stats = balls.GetBallByType(type, subtype, parts.size() > 1 ? kShields.at(parts[1]) : ShieldType::None);
    if (!stats)
        throw LevelError("no such ball");
    return *stats;
}

void Extend(LevelData& level, int cell, int fromRow, int fromColumn) {
    const auto group = level.ballArray[LevelReading::CellIndex(level, fromRow, fromColumn)];
    if (!group)
        throw LevelError("no ball to extend");
    // The new cell goes to the end, so the cell where the ball was drawn stays in front.
    // ChooseTarget relies on that to count a ball once.
    std::vector<int> cells = group->GroupBallsIndex();
    cells.push_back(cell);
    group->SetGroupBallsIndex(std::move(cells));
    level.AddBallAtIndex(group, cell);
}

void ReadCell(LevelData& level, int cell, const std::string& text, BallsConfigure& balls) {
    const int row = level.GetRowWithIndex(cell);
    const int column = level.GetColWithIndex(cell);
    if (text == ".")
        return;
    if (text == "=")
        return Extend(level, cell, row, column - 2);
    if (text == "^" || text == "/")
        return Extend(level, cell, row - 1, text == "^" ? column - 1 : column + 1);

    const Words parts = Split(text, '>');
    std::vector<int> children;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const Words place = Split(parts[i], ',');
        // A controlled cell may come later in the drawing, so only its position is checked here.
        // In a level of 9 columns, ">1,1" means column 3 of row 1, which is cell 12.
        children.push_back(CellAt(level, std::stoi(place.at(0)), std::stoi(place.at(1))));
    }
    BallStats& stats = ReadBall(parts.at(0), balls);
    LevelReading::Place(level, stats, {cell}).SetChildBallIndexList(std::move(children));
    if (Zorvik::Utils::IsColorBall(stats.Type()))
        level.AddColor(stats.Subtype());
}

void ChooseTarget(LevelData& level) {
    using Quest = LevelData::QuestType;
    constexpr std::pair<BallType, Quest> kTargets[] = {{QuestFlumo, Quest::Rescue},
                                                       {QuestSquirrel, Quest::Rescue},
                                                       {QuestCollectBall, Quest::Collect},
                                                       {QuestWorm, Quest::Rescue},
                                                       {QuestDefeatBall, Quest::Defeat}};
    // The first kind with any ball on the board wins, in the order of the list: two Flumos and a
    // worm make a target of two Flumos. With none of these kinds, the level keeps the target it
    // was created with.
    for (const auto& [type, quest] : kTargets) {
        int count = 0;
        // A worm on cells 0 and 2 counts at cell 0 only, its front cell.
        for (int cell = 0; cell < std::ssize(level.ballArray); ++cell)
            if (const auto& group = level.ballArray[cell])
                count += group->Type() == type && group->GroupBallsIndex().front() == cell;
        if (count > 0) {
            level.SetType(quest);
            level.targetBallType = type;
            level.targetBallAmount = count;
            return;
        }
    }
}

} // namespace

std::shared_ptr<LevelData> TextBoard::ToLevel(std::string_view board, BallsConfigure& ballsConfigure) {
    const std::vector<Words> rows = ReadRows(board);
    if (rows.empty())
        throw std::invalid_argument("The board is empty");

    // Five cells in the first row make 9 columns. An odd row then has room for four, and a fifth
    // would fall on column 9, which CellIndex refuses.
    const auto level = LevelReading::NewLevel(std::ssize(rows), 2 * std::ssize(rows[0]) - 1);
    // Rows go from top to bottom and cells from left to right, because "=", "^" and "/" need the
    // ball to their left or above to be in place.
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int ball = 0; ball < std::ssize(rows[row]); ++ball) {
            try {
                // The helpers report bad text by throwing, be it a failed map lookup, number,
                // placeholder or position. The catch below turns them all into one kind of error
                // that names the cell.
                ReadCell(*level, CellAt(*level, row, ball), rows[row][ball], ballsConfigure);
            } catch (const std::exception&) {
                throw std::invalid_argument(fmt::format("Bad cell \"{}\" at {},{}", rows[row][ball], row, ball));
            }
        }
    }
    ChooseTarget(*level);
    return level;
}
