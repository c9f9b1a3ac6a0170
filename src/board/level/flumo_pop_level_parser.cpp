/*
 * Reads all bubbles of an XML level first, because the grid's height depends on the highest and
 * lowest of them. It then creates the level, and converts and places the bubbles one by one.
 * Convert maps a bubble's ids to a ball through the tables below, and Place looks up that ball's
 * record and puts it in its cell. Random colours are shuffled once per load, so that flumos with
 * the same random id agree.
 */
#include "board/level/flumo_pop_level_parser.h"

#include "board/level/level_reading.h"
#include "engine/core/log.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>

namespace {

using enum BallType;

// Columns are half a ball wide, so even rows hold 12 balls (columns 0 to 22) and odd rows 11
// (columns 1 to 21).
constexpr int kColumns = 23;
constexpr int kColorCount = 5;
// Counts as a bubble's height, even where the level has none there.
constexpr int kAnchorHeight = 2;
constexpr int kFlumoVariant = 51;

struct Ball {
    BallType type;
    int subtype = 0;
    ShieldType shield = ShieldType::None;
};

// A ball that the format gives a colour, and what stands for it when that colour is left open.
struct Colorable {
    Ball colored;
    Ball open;

    // A known colour replaces only the subtype. Without one, the open ball is used whole,
    // including a subtype such as -2 that is no colour.
    Ball With(std::optional<int> color) const { return color ? Ball{colored.type, *color, colored.shield} : open; }
};

constexpr Colorable Shielded(ShieldType shield) {
    // The 0 in the coloured ball is a filler that With overwrites.
    return {{ColorBall, 0, shield}, {RandomColorBall, 0, shield}};
}

template <class Result>
using IdTable = std::vector<std::pair<std::vector<int>, Result>>;

const IdTable<Ball> kFixedKinds{
    {{5}, {BoosterFireball}},
    {{6}, {BoosterLighting}},
    {{7}, {BoosterRocket}},
    {{10}, {ObstacleBall}},
    {{11}, {PricklyBall}},
    {{12}, {RandomColorBall, 1, ShieldType::Ice}},
    {{13}, {DeathBall}},
    {{22, 23, 41}, {DrumBall, 2}},
    {{29, 33, 42}, {DrumBall, 1}},
    {{30, 34, 43}, {DrumBall, 0}},
    {{63}, {CloudBall}},
    {{64}, {DarkPowerBall}},
    {{65, 66, 67, 68}, {RandomBooster, 0, ShieldType::GiftBox}},
    {{72, 76}, {SmokeBallOnAtStart}},
    {{73, 77}, {SmokeBallOffAtStart}},
    {{78, 79, 80, 81, 82, 83}, {EggBall}},
    {{84}, {SwitchSpikeOn}},
    {{85}, {SwitchSpikeOff}},
    {{124}, {ClockBall, 9}},
    {{125}, {ClockBall, 8}},
    {{126}, {ClockBall, 7}},
    {{127}, {ClockBall, 6}},
    {{128}, {ClockBall, 5}},
    {{129}, {ClockBall, 4}},
};

// Their colour is in "dataValue".
const IdTable<Colorable> kDataColoredKinds{
    {{16, 35, 38}, Shielded(ShieldType::Creeper)},
    {{17, 36, 39}, Shielded(ShieldType::CreeperLeft)},
    {{18, 37, 40}, Shielded(ShieldType::CreeperRight)},
    {{19, 44, 47}, Shielded(ShieldType::Lock)},
    {{20, 45, 48}, Shielded(ShieldType::LockLeft)},
    {{21, 46, 49}, Shielded(ShieldType::LockRight)},
    {{26}, {{ColorChangeBall}, {ColorChangeBallRandomAtStart}}},
    {{300}, {{AddMovesBall}, {AddMovesBallRandomAtStart}}},
};

// By "normalBubbleSubType"; their colour is in "typeID".
const IdTable<Colorable> kVariants{
    {{14}, {{RemoveMovesBall}, {RemoveMovesBallRandomAtStart, -2}}},
    {{15}, {{AddMovesBall}, {AddMovesBallRandomAtStart, 2}}},
    {{62}, {{MagicBall}, {MagicBallWithRandomColor}}},
    {{86}, {{MaskOnBall}, {MaskOnBallRandomColor}}},
    {{87}, {{MaskOffBall}, {MaskOffBallRandomColor}}},
    {{123}, Shielded(ShieldType::Rock)},
};

// The first matching row wins. An empty result is no error: Convert uses it to move on to the next
// table or to a default.
template <class Result>
std::optional<Result> LookUp(const IdTable<Result>& table, int id) {
    for (const auto& [ids, result] : table)
        if (std::ranges::find(ids, id) != ids.end())
            return result;
    return std::nullopt;
}

int ReadInt(pugi::xml_node element, const char* attribute) {
    const std::string_view text = element.attribute(attribute).value();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12a" stops early and fails, and so does a missing
    // attribute, which pugixml reads as empty text.
    if (error != std::errc{} || end != text.data() + text.size())
        throw LevelError(fmt::format("<{}> needs a number as \"{}\"", element.name(), attribute));
    return value;
}

struct Bubble {
    explicit Bubble(pugi::xml_node element)
        : x(ReadInt(element, "grid_x")), y(ReadInt(element, "grid_y")), typeID(ReadInt(element, "typeID")),
          variant(ReadInt(element, "normalBubbleSubType")), dataValue(ReadInt(element, "dataValue")),
          randomId(element.attribute("randomBubbleId") ? ReadInt(element, "randomBubbleId") : -1) {}

    int x;
    /// Counted from the bottom.
    int y;
    int typeID;
    int variant;
    int dataValue;
    // Optional in the file. The -1 that stands for a missing id makes SharedRandomColor take the
    // first shuffled colour.
    int randomId;
};

std::optional<int> ColorOf(int id) {
    // Ids wrap around the five colours: 3 gives 3, 69 gives 4 and 70 gives 0. Negative and random
    // ids leave the colour open.
    return id < 0 || FlumoPopLevelParser::IsRandomId(id) ? std::nullopt : std::optional{id % kColorCount};
}

// Flumos with the same random id share a colour; the ids run through the shuffled colours twice.
int SharedRandomColor(int randomId, const std::vector<int>& colors) {
    // With five colours, ids 0 to 9 are listed: 7 picks index 2, the same as id 2. Id 10 falls
    // back to index 0.
    const bool isListed = randomId >= 0 && randomId < 2 * std::ssize(colors);
    return colors.at(isListed ? randomId % colors.size() : 0);
}

Ball Convert(const Bubble& bubble, const std::vector<int>& randomColors) {
    const int id = bubble.typeID;
    // For these ids "typeID" only tells the colour, and the variant tells the kind. So typeID 3
    // with variant 15 gives an AddMovesBall of colour 3, while typeID 27 gives
    // AddMovesBallRandomAtStart with subtype 2.
    if ((id >= 0 && id < kColorCount) || id == 69 || id == 70 || FlumoPopLevelParser::IsRandomId(id)) {
        // Handled ahead of the table because a flumo has no open form: its colour must be settled
        // here.
        if (bubble.variant == kFlumoVariant)
            return {QuestFlumo, ColorOf(id).value_or(SharedRandomColor(bubble.randomId, randomColors))};
        return LookUp(kVariants, bubble.variant).value_or(Shielded(ShieldType::None)).With(ColorOf(id));
    }
    if (const auto kind = LookUp(kDataColoredKinds, id))
        return kind->With(ColorOf(bubble.dataValue));
    // An id found in no table becomes a ball of random colour, not an error.
    return LookUp(kFixedKinds, id).value_or(Ball{RandomColorBall});
}

void Place(LevelData& level, BallsConfigure& balls, const Ball& ball, int cell) {
    // A ball without a matching record is skipped, and its cell gets nothing from it.
    if (BallStats* stats = LevelReading::FindRecord(balls, ball.type, ball.subtype, ball.shield))
        LevelReading::Place(level, *stats, {cell});
}

} // namespace

std::shared_ptr<LevelData> FlumoPopLevelParser::LoadLevel(const std::filesystem::path& filePath,
                                                          BallsConfigure& ballsConfigure) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_file(filePath.c_str()); !result)
        throw LevelError(fmt::format("{}: {}", filePath.string(), result.description()));
    const pugi::xml_node root = document.child("Level");

    std::vector<Bubble> bubbles;
    // Wider than int, so that extreme heights in the file cannot overflow the subtraction that
    // gives the row count.
    std::int64_t highest = kAnchorHeight;
    std::int64_t lowest = kAnchorHeight;
    for (const pugi::xml_node element : root.children("Bubble")) {
        const Bubble& bubble = bubbles.emplace_back(element);
        highest = std::max<std::int64_t>(highest, bubble.y);
        lowest = std::min<std::int64_t>(lowest, bubble.y);
    }

    // Row 0 must be a long row, so a level that begins with a short one hangs from a row of obstacles.
    const std::int64_t top = highest + highest % 2;
    // With heights from 1 to 7, top is 8 and the level gets 8 rows: the obstacles in row 0, height
    // 7 in row 1 and height 1 in row 7.
    const auto level = LevelReading::NewLevel(top - lowest + 1, kColumns);
    if (top != highest)
        for (int cell = 0; cell < kColumns; cell += 2)
            Place(*level, ballsConfigure, {ObstacleBall}, cell);

    level->targetBallAmount = static_cast<int>(std::ranges::count(bubbles, kFlumoVariant, &Bubble::variant));
    level->goalPointArray = {ReadInt(root, "star1"), ReadInt(root, "star2"), ReadInt(root, "star3")};
    level->availableBallAmount = ReadInt(root, "remainingBubble");

    const std::vector<int> randomColors = LevelReading::ShuffledColors(ballsConfigure);
    for (const Bubble& bubble : bubbles) {
        const std::int64_t row = top - bubble.y;
        // Heights count upwards and rows downwards. Odd rows are shifted by half a ball: with top
        // 8, a bubble at x 3 and height 7 lands in row 1, column 7, which keeps row + column even.
        const int cell = LevelReading::CellIndex(*level, row, 2 * std::int64_t{bubble.x} + row % 2);
        Place(*level, ballsConfigure, Convert(bubble, randomColors), cell);
    }
    Engine::Log::Debug("Parse Completed: {}", filePath.string());
    return level;
}
