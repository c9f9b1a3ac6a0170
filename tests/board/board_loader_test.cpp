/*
 * Checks which level file, move count, boosters and analytics a board gets from the selected
 * level, its mode, the player's segment and the running events. The fixture points the asset root
 * at a temporary folder, and its load helper sets the global selection, builds a board with a
 * manager and a loader, and hands back the level data. Selection, configuration and analytics are
 * shared state, so a test sets up its segments or events before it loads.
 */
#include "board/level/board_loader.h"

#include "board/turn/board_manager.h"
#include "core/game_services_test.h"
#include "core/persistence/data_manager.h"
#include "core/persistence/user_seg_configures.h"
#include "engine/resources/resources.h"
#include "events/event_remote_configures.h"
#include "platform/analytics.h"
#include "support/temp_folder.h"

#include <fstream>

using testing::ElementsAre;
using testing::IsEmpty;
using Zorvik::Board::BoardLoader;
using Zorvik::Board::BoardManager;

namespace {

// Reads from an assets folder of its own, in which each level is named after its file.
class BoardLoaderTest : public GameServicesTest {
protected:
    // `shippedAssets` is initialized before this body runs, so it still holds the real root when
    // the tables are copied from it.
    BoardLoaderTest() {
        Initialize();
        Config().EventConfigures().activeEvents.clear();
        std::filesystem::copy(shippedAssets / "tables", assets.Path() / "tables");
        const std::filesystem::path levels = assets.Path() / "Data/Levels";
        std::filesystem::create_directories(levels);
        // Each file has a queue of 9, so 9 moves in a test means that no segment entry took
        // effect.
        for (const std::string name : {"level_7", "level_7_2", "level_daily_quest_3", "th_3"})
            std::ofstream(levels / (name + ".json"))
                << R"({"data": {"rows": 1, "columns": 1, "queue": 9, "name": ")" << name << R"("}})";
        Engine::Resources::SetRoot(assets.Path());
    }
    // Runs before the members are destroyed, so the root no longer points at the temporary folder
    // when that goes.
    ~BoardLoaderTest() override { Engine::Resources::SetRoot(shippedAssets); }

    // The selection has to be in place before `LoadLevel`, which takes no arguments. Each call
    // makes another board, and `manager` then refers to the latest one. The result is null if the
    // level has no file.
    std::shared_ptr<LevelData> Load(int level, LevelMode mode = LevelMode::NORMAL) {
        DataManager::SetSelectedLevel(level);
        DataManager::SetSelectedLevelMode(mode);
        DataManager::SetSelectedLevelFilePrefix("th");
        Node& board = Node::Create("Board");
        manager = board.Add<BoardManager>();
        auto& loader = board.Add<BoardLoader>();
        loader.Init(manager);
        loader.LoadLevel();
        EXPECT_TRUE(loader.IsDataLoaded());
        return loader.levelData;
    }

    // The list of active events owns the event, so the reference is good for changes until that
    // list is cleared.
    static EventPrefsAttribute& StartEvent(const char* name, int levelStart) {
        const auto event = std::make_shared<EventPrefsAttribute>();
        event->eventName = name;
        event->levelStart = levelStart;
        return *Config().EventConfigures().activeEvents.emplace_back(event);
    }

    const std::filesystem::path shippedAssets = Engine::Resources::Root();
    TempFolder assets;
    Ref<BoardManager> manager;
};

TEST_F(BoardLoaderTest, TheModeAndThePlayersSegmentChooseFileAndMoves) {
    // An entry holds user type, moves and an optional file variant. Type 2 asks for variant 5,
    // which has no file, so it falls back to `level_7` but keeps its 30 moves. Type 4 has no entry
    // and plays the file's 9.
    Config().UserSegmentation().levels = {{7, {{1, 25, 2}, {2, 30, 5}, {3, 35}}}, {8, {{1, 25}}}};
    const struct {
        int level;
        LevelMode mode;
        int userType;
        const char* file;
        int moves;
    } cases[] = {
        {7, LevelMode::NORMAL, 1, "level_7_2", 25},
        {7, LevelMode::NORMAL, 2, "level_7", 30},
        {7, LevelMode::NORMAL, 3, "level_7", 35},
        {7, LevelMode::NORMAL, 4, "level_7", 9},
        {3, LevelMode::DAILY_QUEST, 1, "level_daily_quest_3", 9},
        {3, LevelMode::TREASURE_HUNT, 1, "th_3", 9},
    };
    for (const auto& [level, mode, userType, file, moves] : cases) {
        DataManager::SetUserType(userType);
        const auto loaded = Load(level, mode);
        EXPECT_EQ(loaded->Name(), file);
        EXPECT_EQ(loaded->availableBallAmount, moves) << file;
    }

    // The user type is still 1, so level 8 has a segment entry but no file: there is no data, yet
    // the screen names are set.
    EXPECT_FALSE(Load(8));
    EXPECT_EQ(DataManager::CurrentScreenName(), "ingame_8");
    EXPECT_EQ(Platform::GetAnalytics().CurrentScreen(), "level_00008");
}

TEST_F(BoardLoaderTest, AStreakThatIsUnderWayBringsItsBoostersToNormalLevels) {
    EventPrefsAttribute& streak = StartEvent("hot_streak", 1);
    // The 2 of `fire` becomes two fireballs, `extend_aim` becomes a flag on the manager, and the
    // coins add no ball.
    streak.rewards = {{"extend_aim", 1}, {"coin", 50}, {"fire", 2}};
    EXPECT_THAT(Load(7)->preloadBoosterBallType, IsEmpty());

    streak.progress = 1;
    EXPECT_THAT(Load(3, LevelMode::DAILY_QUEST)->preloadBoosterBallType, IsEmpty());
    EXPECT_THAT(Load(7)->preloadBoosterBallType, ElementsAre(BallType::BoosterFireball, BallType::BoosterFireball));
    EXPECT_TRUE(manager->rewardedExtendAim);
    EXPECT_FALSE(manager->rewardedSwap3);
}

TEST_F(BoardLoaderTest, OnlyEventsThatThisLevelCountsForAreReported) {
    StartEvent("unlock_level", 1);
    StartEvent("collect_star", 7);
    StartEvent("level_rush", 8);
    // Discards what was queued before, so that the list below holds only what the two loads
    // report: one event, though three are active.
    Platform::GetAnalytics().DrainEvents();
    Load(3, LevelMode::DAILY_QUEST);
    Load(7);
    EXPECT_THAT(Platform::GetAnalytics().DrainEvents(),
                ElementsAre(testing::Field(&Platform::AnalyticsEvent::name, "start_event")));
}

} // namespace
