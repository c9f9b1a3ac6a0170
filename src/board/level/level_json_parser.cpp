/*
 * Turns the JSON text of a level into a LevelData and back. Both loaders end in ParseLevel, which
 * hands the text's "data" object to a LevelReader. That reader serves a single read and holds the
 * shuffled palette, the pool for random colours and the level being filled. Problems in the data
 * surface as exceptions, and ParseLevel turns a std::runtime_error into a null level. ToJSON goes
 * the other way and refreshes the level's colour list as it writes.
 */
#include "board/level/level_json_parser.h"

#include "board/level/level_reading.h"
#include "board/model/balls_configure.h"
#include "core/utils.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/json/json.h"
#include "engine/resources/resources.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <set>

using Engine::Json;

namespace {

constexpr std::array kRandomBoosters{BallType::BoosterFireball, BallType::BoosterLighting, BallType::BoosterRocket};
constexpr int kFreeColor = 0;
constexpr int kDefaultQueueLength = 3;

BallType TypeOf(const Json& object) {
    return static_cast<BallType>(object["type"].AsInt());
}

// The real kind behind a placeholder that leaves the colour open.
std::optional<BallType> KindBehindPlaceholder(BallType type) {
    switch (type) {
    case BallType::ColorChangeBallRandomAtStart:
        return BallType::ColorChangeBall;
    case BallType::AddMovesBallRandomAtStart:
        return BallType::AddMovesBall;
    case BallType::RemoveMovesBallRandomAtStart:
        return BallType::RemoveMovesBall;
    case BallType::MagicBallWithRandomColor:
        return BallType::MagicBall;
    case BallType::MaskOnBallRandomColor:
        return BallType::MaskOnBall;
    case BallType::MaskOffBallRandomColor:
        return BallType::MaskOffBall;
    // RandomColorBall and RandomBooster get no answer here, because ResolvePlaceholder deals with
    // them before it asks.
    default:
        return std::nullopt;
    }
}

// One read of one level, with the colour shuffle that is drawn for it.
class LevelReader {
public:
    LevelReader(Json data, BallsConfigure& balls)
        : m_data(std::move(data)), m_balls(balls), m_palette(LevelReading::ShuffledColors(balls)),
          m_level(LevelReading::NewLevel(m_data["rows"].AsInt(), m_data["columns"].AsInt())) {}

    std::shared_ptr<LevelData> Read(bool onLevelEditorMode) {
        ReadGoals();
        ReadBoosters();
        // Must run before the balls are read: a ball of random colour draws from the pool that is
        // filled here.
        ReadColors();
        for (const Json& ball : m_data["map"].Items())
            ReadBall(ball, onLevelEditorMode);
        return m_level;
    }

private:
    void ReadGoals() {
        m_level->SetName(m_data["name"].AsString());
        m_level->SetType(static_cast<LevelData::QuestType>(m_data["type"].AsInt()));
        m_level->availableBallAmount = m_data["queue"].AsInt();
        for (std::size_t star = 0; star < m_level->goalPointArray.size(); ++star)
            m_level->goalPointArray[star] = m_data["goals"][star].AsInt();
        m_level->targetBallType = TypeOf(m_data["targetObject"]);
        m_level->targetBallAmount = m_data["targetAmount"].AsInt();
    }

    void ReadBoosters() {
        const std::vector<Json> usable = m_data["usableBoosters"].Items();
        // Extra entries in the file are ignored, and slots that it does not mention keep their
        // default of 1.
        for (std::size_t slot = 0; slot < std::min(usable.size(), m_level->usableBoosterArray.size()); ++slot)
            m_level->usableBoosterArray[slot] = usable[slot].AsInt();
        if (m_data.Has("boosterInGUI"))
            m_level->boosterTypeInGUI = TypeOf(m_data["boosterInGUI"]);

        std::vector<BallType>& rewards = m_level->comboBoosterRewards;
        // The list wins over the single "rewardBooster". With neither key the reward is a
        // fireball, and a single RandomBooster stands for all three kinds in kRandomBoosters.
        if (m_data.Has("rewardComboBoosters")) {
            for (const Json& type : m_data["rewardComboBoosters"].Items())
                rewards.push_back(static_cast<BallType>(type.AsInt()));
        } else if (!m_data.Has("rewardBooster")) {
            rewards = {BallType::BoosterFireball};
        } else if (const BallType type = TypeOf(m_data["rewardBooster"]); type == BallType::RandomBooster) {
            rewards.assign(kRandomBoosters.begin(), kRandomBoosters.end());
        } else {
            rewards = {type};
        }
    }

    void ReadColors() {
        // A level without this key starts with three entries of free choice.
        if (!m_data.Has("colorsInQueue"))
            m_level->ballColorsInQueue.assign(kDefaultQueueLength, kFreeColor);
        for (const Json& entry : m_data["colorsInQueue"].Items()) {
            const std::int64_t value = entry.AsInt();
            // Entries are colour + 1, so the 1 comes off before the palette lookup and goes back
            // on after it. If the palette holds 4 at index 2, entry 3 becomes 5; a 0 stays 0.
            m_level->ballColorsInQueue.push_back(value == kFreeColor ? kFreeColor : Recolor(value - 1) + 1);
        }

        m_level->colorRandomAmount = m_data["randColors"].AsInt();
        for (const Json& color : m_data["colors"].Items())
            m_pool.push_back(Recolor(color.AsInt()));
        // Tops the pool up with unused palette colours until it has colorRandomAmount entries.
        // With palette 3, 0, 4, 1, 2, listed colours 0 and 1 and an amount of 3, the pool starts
        // as 3, 0 and then gains 4.
        for (const int color : m_palette)
            if (std::ssize(m_pool) < m_level->colorRandomAmount && std::ranges::find(m_pool, color) == m_pool.end())
                m_pool.push_back(color);
        // Reached when even the whole palette is too small, such as an amount of 6 with five
        // colours and no duplicates in the list. Failing here keeps DrawColor from indexing past
        // the pool.
        if (std::ssize(m_pool) < m_level->colorRandomAmount)
            throw LevelError(fmt::format("There are no {} colours to draw on", m_level->colorRandomAmount));
    }

    void ReadBall(const Json& ball, bool onLevelEditorMode) {
        BallType type = TypeOf(ball);
        int subtype = ball["subtype"].AsInt();
        // Only for these kinds is the subtype a colour that follows the shuffle; other subtypes
        // are kept as they are in the file.
        if (Zorvik::Utils::IsColorBall(type)) {
            subtype = Recolor(subtype);
            m_level->AddColor(subtype);
        }
        // Comes after the recolouring because pool colours have been through the palette already,
        // and a second pass would map them to other colours. The editor keeps the placeholders, so
        // they survive an export.
        if (!onLevelEditorMode)
            ResolvePlaceholder(type, subtype);

        const auto shield = static_cast<ShieldType>(ball["shieldType"].AsInt());
        BallStats* stats = LevelReading::FindRecord(m_balls, type, subtype, shield);
        // A ball with no matching record or no cells is left out, and the rest of the level still
        // loads.
        if (!stats || ball["group"].Items().empty())
            return;

        std::vector<int> cells;
        // In the file "y" is the row and "x" the half-ball column.
        for (const Json& place : ball["group"].Items())
            cells.push_back(LevelReading::CellIndex(*m_level, place["y"].AsInt(), place["x"].AsInt()));
        LevelReading::Place(*m_level, *stats, cells).SetChildBallIndexList(ReadChildren(ball["childs"]));
    }

    void ResolvePlaceholder(BallType& type, int& subtype) {
        if (type == BallType::RandomColorBall) {
            DrawColor(); // Only widens the level's colours: the spawner colours the ball.
        } else if (type == BallType::RandomBooster) {
            type = Engine::Random::Generator().Pick(kRandomBoosters);
        } else if (const auto kind = KindBehindPlaceholder(type)) {
            type = *kind;
            subtype = DrawColor();
        }
    }

    // Children may lie outside the grid, as they do anyway once it has shrunk; the rules check them on use.
    std::vector<int> ReadChildren(const Json& places) const {
        using Limits = std::numeric_limits<int>;
        std::vector<int> children;
        for (const Json& place : places.Items()) {
            // With 23 columns, x 3 and y 2 give 3 + 23 * 2 = 49. The 64-bit sum is clamped, so a
            // huge place ends at the limit of int and does not wrap round to an index that looks
            // valid.
            const std::int64_t index = place["x"].AsInt() + std::int64_t{m_level->Columns()} * place["y"].AsInt();
            children.push_back(static_cast<int>(std::clamp<std::int64_t>(index, Limits::min(), Limits::max())));
        }
        return children;
    }

    // Colours in the file are positions in this read's palette. Equal numbers therefore stay equal
    // to each other after the shuffle, and the level's pattern survives while its colours change.
    int Recolor(std::int64_t color) const {
        if (color < 0 || color >= std::ssize(m_palette))
            throw LevelError(fmt::format("There is no colour {}", color));
        return m_palette[color];
    }

    int DrawColor() {
        // The pool can be empty when the level lists no colours and asks for 0 random ones. That
        // is an error only once a ball needs a colour.
        if (m_pool.empty())
            throw LevelError("The level has a ball of a random colour but no colours to draw on");
        // The bound is colorRandomAmount and not the size of the pool, which may be larger when
        // the level lists more colours. A negative amount counts as 0.
        const int color = m_pool[Engine::Random::Range(0, std::max(m_level->colorRandomAmount, 0))];
        m_level->AddColor(color);
        return color;
    }

    // Must be declared before m_level: members are initialised in this order, and the level's size
    // is read from m_data after the argument has been moved into it.
    Json m_data;
    BallsConfigure& m_balls;
    std::vector<int> m_palette;
    std::vector<int> m_pool;
    std::shared_ptr<LevelData> m_level;
};

std::optional<std::string> ReadLevelResource(const std::string& path) {
    return Engine::Resources::ReadText(path + ".json");
}

template <class List>
Json NumberArray(const List& list) {
    Json array = Json::Array();
    for (const auto item : list)
        array.Add(static_cast<int>(item));
    return array;
}

Json TypeObject(BallType type) {
    return Json::Object().Set("type", static_cast<int>(type));
}

Json Places(const LevelData& level, const std::vector<int>& cells) {
    Json places = Json::Array();
    // The inverse of the index calculation on reading: with 23 columns, cell 49 becomes x 3 and y
    // 2.
    for (const int cell : cells)
        places.Add(Json::Object().Set("x", level.GetColWithIndex(cell)).Set("y", level.GetRowWithIndex(cell)));
    return places;
}

Json WriteBalls(LevelData& level) {
    Json map = Json::Array();
    std::set<const BallGroup*> written;
    // Starts afresh, so that colours whose last ball has been removed do not linger.
    level.colorIndexArray.clear();
    for (const auto& group : level.ballArray) {
        // A ball of several cells appears once per cell as the same object. The set lets it
        // through at its first cell only, where its full list of cells is written.
        if (!group || group->HasNullData() || !written.insert(group.get()).second)
            continue;
        const BallType type = group->Type();
        Json ball = TypeObject(type);
        ball.Set("subtype", group->Subtype()).Set("shieldType", static_cast<int>(group->Shield()));
        ball.Set("group", Places(level, group->GroupBallsIndex()));
        if (!group->ChildBallIndexList().empty())
            ball.Set("childs", Places(level, group->ChildBallIndexList()));
        map.Add(ball);
        // Only these kinds contribute to the colour list; other balls may use their subtype for
        // something else.
        if (type == BallType::ColorBall || type == BallType::QuestFlumo || type == BallType::QuestSquirrel)
            level.AddColor(group->Subtype());
    }
    return map;
}

} // namespace

std::shared_ptr<LevelData> LevelJsonParser::ParseLevel(std::string_view dataAsJSON, BallsConfigure& ballsConfigure,
                                                       bool onLevelEditorMode) {
    try {
        return LevelReader(Json::Parse(dataAsJSON)["data"], ballsConfigure).Read(onLevelEditorMode);
    } catch (const std::runtime_error& error) {
        // Other exception types, such as std::out_of_range, are not caught here and reach the
        // caller.
        Engine::Log::Error("{}", error.what());
        return nullptr;
    }
}

std::shared_ptr<LevelData> LevelJsonParser::LoadLevelFromResources(const std::string& filePath,
                                                                   BallsConfigure& ballConfigures) {
    const auto text = ReadLevelResource(filePath);
    // The null result for an absent resource is what lets a caller try another path, as
    // BoardLoader does for level variants.
    return text ? ParseLevel(*text, ballConfigures, false) : nullptr;
}

std::shared_ptr<LevelData> LevelJsonParser::LoadLevelFromJSONFile(const std::filesystem::path& filePath,
                                                                  BallsConfigure& ballConfigures) {
    if (const auto text = LevelReading::ReadFile(filePath))
        return ParseLevel(*text, ballConfigures, true);
    Engine::Log::Error("Path not found");
    return nullptr;
}

void LevelJsonParser::LoadLevelTargetInfo(const std::string& filePath, int& questType, int& ballTargetType) {
    // Cleared up front, so an absent resource leaves both at 0 and not at the caller's old values.
    questType = ballTargetType = 0;
    if (const auto text = ReadLevelResource(filePath)) {
        const Json data = Json::Parse(*text)["data"];
        questType = data["type"].AsInt();
        ballTargetType = data["targetObject"]["type"].AsInt();
    }
}

std::string LevelJsonParser::ToJSON(LevelData& levelData) {
    Json data = Json::Object();
    data.Set("name", levelData.Name()).Set("type", static_cast<int>(levelData.Type()));
    data.Set("queue", levelData.availableBallAmount).Set("goals", NumberArray(levelData.goalPointArray));
    data.Set("usableBoosters", NumberArray(levelData.usableBoosterArray));
    // An empty queue is left out of the text, and is then read back as three free entries.
    if (!levelData.ballColorsInQueue.empty())
        data.Set("colorsInQueue", NumberArray(levelData.ballColorsInQueue));
    data.Set("randColors", levelData.colorRandomAmount);
    data.Set("targetObject", TypeObject(levelData.targetBallType)).Set("targetAmount", levelData.targetBallAmount);
    if (!levelData.comboBoosterRewards.empty())
        data.Set("rewardComboBoosters", NumberArray(levelData.comboBoosterRewards));
    data.Set("boosterInGUI", TypeObject(levelData.boosterTypeInGUI));
    data.Set("columns", levelData.Columns()).Set("rows", levelData.Rows());
    data.Set("map", WriteBalls(levelData));
    // Has to follow WriteBalls, which rebuilds colorIndexArray; written any earlier, this would be
    // the old list.
    data.Set("colors", NumberArray(levelData.colorIndexArray));
    return Json::Object().Set("data", data).Dump();
}

bool LevelJsonParser::ExportLevelToJSON(LevelData& levelData, const std::filesystem::path& filePath) {
    std::ofstream file(filePath, std::ios::binary);
    file << ToJSON(levelData) << '\n';
    // One test covers both a file that did not open and a write that failed, since either leaves
    // the stream in a failed state. Flushing first brings out errors that buffering would hide.
    if (!file.flush())
        throw LevelError("Cannot write " + filePath.string());
    // Failure is told by the exception, so false is never returned.
    return true;
}
