// Every level that the game ships is the level tool's work as it stands, keeps the tool's rules, loads without a
// complaint and is won by the bot within its moves.
#include "board/level/level_json_parser.h"
#include "board/model/balls_configure.h"
#include "engine/json/json.h"
#include "engine/scene/world.h"
#include "levels/files.h"
#include "levels/flaws.h"
#include "levels/shipping.h"
#include "levels/tuning/test_player.h"
#include "support/fixture_path.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <set>

namespace {

namespace fs = std::filesystem;
using Engine::Json;
using Levels::Slot;

fs::path SourceRoot() {
    return fs::canonical(FixturePath("../.."));
}

Levels::TuningTable Tuning() {
    return Levels::LoadTuning(SourceRoot() / "tools/levels/tuning.csv");
}

Json Targets(const std::string& list) {
    return Json::Parse(Levels::ReadFile(SourceRoot() / "assets/Data" / (list + ".json")))["levels"];
}

TEST(ShippedLevels, AreTheToolsWorkAndKeepItsRules) {
    const Engine::World world;
    const Levels::Workshop workshop(SourceRoot() / "tools/levels");
    const Levels::TuningTable table = Tuning();
    const fs::path folder = SourceRoot() / "assets/Data/Levels";

    std::set<std::string> stray;
    for (const fs::directory_entry& file : fs::directory_iterator(folder))
        stray.insert(file.path().stem().string());
    const Json mapTargets = Targets("levels_info");
    const Json eventTargets = Targets("levels_info_treasure_hunt");

    int mapLevels = 0;
    for (const Slot& slot : Levels::Catalogue()) {
        SCOPED_TRACE(slot.name);
        ASSERT_EQ(stray.erase(slot.name), 1u) << "is not shipped";
        ASSERT_TRUE(table.contains(slot.name)) << "has not been tuned";
        const std::string shipped = Levels::ReadFile(folder / (slot.name + ".json"));
        // Compared whole, so that a stale file does not fill the log.
        EXPECT_TRUE(shipped == Levels::LevelFile(*workshop.Finished(slot, table.at(slot.name))))
            << "is not what the level tool makes of its source and tuning: run build/levels ship";

        const std::shared_ptr<LevelData> level =
            LevelJsonParser::ParseLevel(shipped, BallsConfigure::Shipped(), /*onLevelEditorMode=*/true);
        ASSERT_TRUE(level);
        EXPECT_THAT(Levels::FindFlaws(*level, slot.progress), testing::IsEmpty());
        EXPECT_GT(level->availableBallAmount, 0);
        // These teach the booster of the bar's third slot, so it must not be drawn at random.
        const bool teachesTheBar = slot.IsOnMap() && (slot.number == 5 || slot.number == 8 || slot.number == 15);
        EXPECT_TRUE(!teachesTheBar || level->boosterTypeInGUI != BallType::RandomBooster);

        // The map and the dungeon show these before the level is read.
        const bool isListed =
            slot.IsOnMap() || slot.mode == LevelMode::TREASURE_HUNT || slot.mode == LevelMode::CLIMB_TREE;
        if (!isListed)
            continue;
        const Json& targets = slot.IsOnMap() ? mapTargets : eventTargets;
        const int entry = slot.IsOnMap() ? mapLevels++ : slot.number - 1;
        ASSERT_LT(entry, targets.Count());
        EXPECT_EQ(targets[entry]["targetType"].AsInt(), static_cast<int>(level->targetBallType));
        EXPECT_EQ(targets[entry]["targetAmount"].AsInt(), level->targetBallAmount);
    }
    EXPECT_EQ(mapLevels, Levels::kMapLevels);
    EXPECT_EQ(mapTargets.Count(), Levels::kMapLevels);
    EXPECT_THAT(stray, testing::IsEmpty()) << "the tool knows nothing of these";
}

// The user types that the segmentation gives moves of their own, by map level.
std::map<int, std::vector<int>> SegmentedUserTypes() {
    const Json config = Json::Parse(Levels::ReadFile(SourceRoot() / "assets/remote/UserSegmentationConfig.json"));
    std::map<int, std::vector<int>> types;
    for (const Json& level : config["user_segmentation"]["level_config"].Items())
        for (const Json& group : level["segmentation"].Items())
            types[level["level"].AsInt()].push_back(group["id"].AsInt());
    return types;
}

// The plays are shared out, so that several processes can run them.
class ShippedLevelPlays : public testing::TestWithParam<int> {};
constexpr int kShares = 8;
// A user type that the segmentation does not name, who gets the file's own moves.
constexpr int kPlainUser = 99;
// The tuning names the seed of the bot's quickest win. The colours are shuffled as the level is read, before the seed
// takes hold, so they depend on what was played before, and a play may go otherwise: the next seeds stand in.
constexpr int kSeedsToTry = 8;

TEST_P(ShippedLevelPlays, AreWonByTheBotWithinTheirMoves) {
    const Levels::TuningTable table = Tuning();
    const std::map<int, std::vector<int>> segmented = SegmentedUserTypes();
    Levels::TestPlayer player;

    const std::vector<Slot>& slots = Levels::Catalogue();
    for (int i = GetParam(); i < std::ssize(slots); i += kShares) {
        const Slot& slot = slots[i];
        std::vector<int> userTypes{kPlainUser};
        if (const auto it = segmented.find(slot.number); slot.IsOnMap() && it != segmented.end())
            userTypes = it->second;
        for (const int userType : userTypes) {
            SCOPED_TRACE(fmt::format("{} for user type {}", slot.name, userType));
            const int tunedSeed = table.at(slot.name).seed;
            bool isWon = false;
            for (int attempt = 0; attempt < kSeedsToTry && !isWon; ++attempt)
                isWon = player.PlayShipped(slot, userType, tunedSeed + attempt).won;
            EXPECT_TRUE(isWon) << "the bot lost on seeds " << tunedSeed << " to " << tunedSeed + kSeedsToTry - 1;
            EXPECT_THAT(player.TakeErrorLines(), testing::IsEmpty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, ShippedLevelPlays, testing::Range(0, kShares));

} // namespace
