/*
 * Turns the tuned catalogue into the game's data files. ShipLevels finishes each slot's level,
 * writes it through LevelFile and collects its target, then writes the target lists. Last,
 * FitSegmentation revises the existing segmentation file, whose moves come from the same table, so
 * levels and segments are shipped in step.
 */
#include "levels/shipping.h"

#include "board/level/level_json_parser.h"
#include "engine/json/json.h"
#include "levels/files.h"

#include <fmt/format.h>

namespace Levels {
namespace {

using Engine::Json;

// A level's moves by user type, in percent, from the strongest players to the weakest.
const std::map<int, int> kShareOfMoves{{1, 92}, {2, 100}, {3, 112}, {4, 125}};

Json WithTunedMoves(Json segmentedLevel, const TuningTable& table) {
    const int moves = table.at(fmt::format("level_{}", segmentedLevel["level"].AsInt())).moves;
    Json groups = Json::Array();
    for (Json group : segmentedLevel["segmentation"].Items()) {
        // Adding 50 rounds to the nearest whole: 25 moves become 23, 25, 28 and 31 for the types 1
        // to 4. Any other id makes at() throw.
        const int share = (moves * kShareOfMoves.at(group["id"].AsInt()) + 50) / 100;
        // Wins are classed by these numbers too, so they must rise with the type even where a variant needs fewer.
        const int ofVariant = group.Has("file_name") ? table.at(group["file_name"].AsString()).moves : 0;
        // With a share of 28, a variant tuned to 30 moves gets 30, and one tuned to 24 gets 28.
        groups.Add(group.Set("ball_in_game", std::max(share, ofVariant)));
    }
    return segmentedLevel.Set("segmentation", groups);
}

// The moves are worked out from the table and not from the numbers in the file, so shipping twice
// does not apply the shares twice.
void FitSegmentation(const std::filesystem::path& file, const TuningTable& table) {
    Json segmentation = Json::Parse(ReadFile(file))["user_segmentation"];
    Json levels = Json::Array();
    for (const Json& level : segmentation["level_config"].Items())
        levels.Add(WithTunedMoves(level, table));
    WriteFile(file, Json::Object().Set("user_segmentation", segmentation.Set("level_config", levels)).Dump(2) + '\n');
}

} // namespace

// A number that is missing reads as 0, and most balls have nothing but zeros to tell.
std::string LevelFile(LevelData& level) {
    Json data = Json::Parse(LevelJsonParser::ToJSON(level))["data"];
    Json map = Json::Array();
    for (const Json& ball : data["map"].Items()) {
        // A ball with nothing but zeros stays in the list as an empty object, so the number and
        // order of the entries do not change.
        Json compact = Json::Object();
        for (const auto& [key, value] : ball.Members())
            if (value != Json(0))
                compact.Set(key, value);
        map.Add(compact);
    }
    return Json::Object().Set("data", data.Set("map", map)).Dump() + '\n';
}

void ShipLevels(const Workshop& workshop, const TuningTable& table, const std::filesystem::path& assets) {
    Json mapTargets = Json::Array();
    Json eventTargets = Json::Array();
    for (const Slot& slot : Catalogue()) {
        if (!table.contains(slot.name))
            throw std::runtime_error(slot.name + " has not been tuned");
        const std::shared_ptr<LevelData> level = workshop.Finished(slot, table.at(slot.name));
        WriteFile(assets / "Data/Levels" / (slot.name + ".json"), LevelFile(*level));

        // A target does not carry its level's number, so only its position tells which level it
        // belongs to; both lists follow the catalogue's order.
        Json target = Json::Object().Set("targetType", static_cast<int>(level->targetBallType));
        target.Set("targetAmount", level->targetBallAmount);
        if (slot.IsOnMap())
            mapTargets.Add(target);
        else if (slot.series == kSeriesOfTargetList)
            eventTargets.Add(target);
    }
    WriteFile(assets / "Data/levels_info.json", Json::Object().Set("levels", mapTargets).Dump() + '\n');
    WriteFile(assets / "Data/levels_info_treasure_hunt.json", Json::Object().Set("levels", eventTargets).Dump() + '\n');
    FitSegmentation(assets / "remote/UserSegmentationConfig.json", table);
}

} // namespace Levels
