// Every level that the game ships is the level tool's work as it stands, keeps the tool's rules, loads without a
// complaint and is won by the bot within its moves.
#include "board/level/level_json_parser.h"
#include "board/level/text_board.h"
#include "board/model/balls_configure.h"
#include "engine/json/json.h"
#include "engine/scene/world.h"
#include "levels/files.h"
#include "levels/flaws.h"
#include "levels/likeness.h"
#include "levels/shipping.h"
#include "levels/tuning/test_player.h"
#include "support/fixture_path.h"
#include "tutorial/tutorial_configures.h"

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
    std::vector<Levels::Board> boards;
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
        boards.push_back({slot.name, level, Levels::PlaceOf(slot)});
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

    std::vector<std::string> lookAlikes;
    for (const Levels::LookAlikes& pair : Levels::FindLookAlikes(boards))
        lookAlikes.push_back(fmt::format("{} and {}: {:.0f}%", pair.first, pair.second, 100 * pair.likeness));
    EXPECT_THAT(lookAlikes, testing::IsEmpty()) << "share most of their outline";
}

// A kind that the map brings after its opening comes with a tutorial on the level where it first appears.
TEST(ShippedLevels, EveryNewKindIsIntroducedOnItsFirstLevel) {
    const TutorialConfigures& tutorials = TutorialConfigures::Shipped();
    for (const Levels::Feature& feature : Levels::AllFeatures())
        EXPECT_TRUE(tutorials.ContainsTutorialAtLevel(feature.firstLevel))
            << feature.spellings.front() << " first appears on level " << feature.firstLevel;
}

// Of ten rows, the first screen shows the lowest seven, from row 3 down.
TEST(LevelRules, WantAWormInSightAtTheStart) {
    const auto board = [](std::vector<std::pair<int, const char*>> targets) {
        std::string text;
        for (int row = 0; row < 10; ++row) {
            std::vector<std::string> cells(row % 2 ? 10 : 11, row % 2 ? "G" : "R");
            for (const auto& [targetRow, kind] : targets)
                if (targetRow == row)
                    cells[5] = kind;
            text += fmt::format("{}{}\n", row % 2 ? " " : "", fmt::join(cells, " "));
        }
        return TextBoard::ToLevel(text, BallsConfigure::Shipped());
    };
    const struct {
        std::vector<std::pair<int, const char*>> targets;
        bool isSeen;
    } kCases[]{
        {{{2, "worm"}}, false},
        {{{3, "worm"}}, true},
        {{{1, "worm"}, {2, "worm"}}, false},
        {{{1, "worm"}, {7, "worm"}}, true},
        {{{1, "r"}}, true},
    };
    for (const auto& [targets, isSeen] : kCases) {
        SCOPED_TRACE(fmt::format("{} down to row {}", targets[0].second, targets.back().first));
        const std::vector<std::string> flaws = Levels::FindFlaws(*board(targets), 700);
        EXPECT_EQ(std::ranges::count(flaws, "its targets start out of sight"), isSeen ? 0 : 1);
    }
}

// The fireball unlocks on level 5, the rocket on 8 and the lightning on 15; a drawn booster may be any of the three.
TEST(LevelRules, WantTheBarsBoosterUnlockedFromTheFirstUnlockOn) {
    const struct {
        BallType offer;
        int progress;
        bool isLocked;
    } kCases[]{
        {BallType::RandomBooster, 4, false},    {BallType::BoosterRocket, 4, false},
        {BallType::RandomBooster, 5, true},     {BallType::BoosterFireball, 5, false},
        {BallType::BoosterRocket, 7, true},     {BallType::BoosterRocket, 8, false},
        {BallType::RandomBooster, 14, true},    {BallType::BoosterLighting, 14, true},
        {BallType::BoosterLighting, 15, false}, {BallType::RandomBooster, 15, false},
    };
    const std::shared_ptr<LevelData> level = TextBoard::ToLevel("G G R R G G G R R G G\n", BallsConfigure::Shipped());
    for (const auto& [offer, progress, isLocked] : kCases) {
        SCOPED_TRACE(fmt::format("{} on level {}", ToString(offer), progress));
        level->boosterTypeInGUI = offer;
        const std::vector<std::string> flaws = Levels::FindFlaws(*level, progress);
        EXPECT_EQ(std::ranges::count(flaws, "the bar offers a booster that is still locked"), isLocked ? 1 : 0);
    }
}

TEST(LookAlikes, AreBoardsOfOneOutlineAsTheyStandOrMirrored) {
    BallsConfigure& balls = BallsConfigure::Shipped();
    const auto board = [&](std::string_view text) { return TextBoard::ToLevel(text, balls); };
    const auto level = board("R R G G B\n R G B B\nG G . . .\n");
    const struct {
        const char* text;
        bool isAlike;
    } kCases[]{
        {"B B O O R\n V R G G\nR R . . .\n", true},
        {"R R G G B\n R G B B\n. . . G G\n", true},
        {"R R G G B\n R G B B\nG . . . .\n", true},
        {"R R G G B\n R G B B\n. . G . .\n", false},
        {"R R G G B\n R G B B\nG G . . .\n R R R R\n", false},
    };
    for (const auto& [text, isAlike] : kCases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Levels::LikenessOf(*level, *board(text)) >= Levels::kMostLikeness, isAlike);
        const std::vector<Levels::Board> boards{{"one", level, "one"}, {"two", board(text), "two"}};
        EXPECT_EQ(Levels::FindLookAlikes(boards).size(), isAlike ? 1u : 0u);
    }
    // A variant stands in for its level, so the player never sees both.
    EXPECT_THAT(Levels::FindLookAlikes({{"level_5", level, "level_5"}, {"level_5_4", level, "level_5"}}),
                testing::IsEmpty());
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
// The tuning names a seed on which the bot won the finished level, and a play depends on nothing but the level and the
// seed. A user type with moves of its own plays a game that the tuning never saw, as the moves change what the game
// draws by chance, so for it the next seeds may stand in, as many as the tuning plays.
constexpr int kSeedsToTry = 20;

TEST_P(ShippedLevelPlays, AreWonByTheBotWithinTheirMoves) {
    const Levels::TuningTable table = Tuning();
    const std::map<int, std::vector<int>> segmented = SegmentedUserTypes();
    Levels::TestPlayer player;

    const std::vector<Slot>& slots = Levels::Catalogue();
    for (int i = GetParam(); i < std::ssize(slots); i += kShares) {
        const Slot& slot = slots[i];
        std::vector<int> userTypes{kPlainUser};
        // The game loads a variant only for the user type that it is made for.
        if (slot.variant != 0)
            userTypes = {slot.variant};
        else if (const auto it = segmented.find(slot.number); slot.IsOnMap() && it != segmented.end())
            userTypes = it->second;
        for (const int userType : userTypes) {
            SCOPED_TRACE(fmt::format("{} for user type {}", slot.name, userType));
            const int tunedSeed = table.at(slot.name).seed;
            const int seeds = userType == kPlainUser ? 1 : kSeedsToTry;
            bool isWon = false;
            for (int attempt = 0; attempt < seeds && !isWon; ++attempt)
                isWon = player.PlayShipped(slot, userType, tunedSeed + attempt).won;
            EXPECT_TRUE(isWon) << "the bot lost on seeds " << tunedSeed << " to " << tunedSeed + seeds - 1;
            EXPECT_THAT(player.TakeErrorLines(), testing::IsEmpty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, ShippedLevelPlays, testing::Range(0, kShares));

} // namespace
