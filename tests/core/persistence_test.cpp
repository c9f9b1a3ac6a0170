/*
 * Checks what the game keeps of a player's progress: flags, level results, level targets, the
 * selected level and the user type. Most tests write a raw preference, run the real code and read
 * the stored text back, so they also pin the stored formats. The user type tests load a small
 * segmentation first and then play strings of results through the handler.
 */
#include "board/level/level_data.h"
#include "core/game_services_test.h"
#include "core/persistence/data_manager.h"
#include "core/persistence/user_type_handler.h"
#include "core/utils.h"

using namespace testing;
using namespace PlayerPrefConsts;

namespace {

using Progress = GameServicesTest;

TEST_F(Progress, OnlyAStoredOneIsTrue) {
    EXPECT_TRUE(PlayerPrefUtils::GetBool("flag", true));
    // The default of true serves only a missing key; a stored 2 is read as false in spite of it.
    PlayerPrefUtils::SetInt("flag", 2);
    EXPECT_FALSE(PlayerPrefUtils::GetBool("flag", true));
}

// Each case saves 2 stars over a stored "stars|score". An equal score changes nothing, and a
// higher one brings its own stars even if they are fewer: "3|800" with 900 becomes "2|900". With
// nothing stored even a score of 0 is written, but over a bare "3" it is not higher.
TEST_F(Progress, AResultIsReplacedWholeAndOnlyByAHigherScore) {
    const struct {
        const char* stored;
        int score;
        const char* expected;
    } cases[] = {{"", 0, "2|0"},          {"3|1000", 900, "3|1000"}, {"3|900", 900, "3|900"},
                 {"3|800", 900, "2|900"}, {"3|x", 1, "2|1"},         {"3", 0, "3"}};
    for (const auto& [stored, score, expected] : cases) {
        PlayerPrefUtils::SetString("SAVE_LEVEL_5", stored);
        DataManager::SaveLevelData(5, 2, score);
        EXPECT_EQ(PlayerPrefUtils::GetString("SAVE_LEVEL_5"), expected);
    }

    DataManager::SetHighestPlayedLevel(9);
    DataManager::SetHighestPlayedLevel(4);
    EXPECT_EQ(DataManager::GetHighestLevel(), 9);
}

TEST_F(Progress, TheListOfTargetsAgreesWithTheLevelFiles) {
    DataManager::ConfigureLevelTargetDatas();
    for (const int level : {1, 2, 10}) {
        const std::shared_ptr<LevelData> data = Zorvik::Utils::LoadLevelDataById(level);
        ASSERT_TRUE(data) << level;
        EXPECT_THAT(DataManager::GetTargetDataByLevel(level),
                    Pointee(FieldsAre(static_cast<int>(data->targetBallType), data->targetBallAmount)));
    }

    // Levels count from 1, so the size of the list is also the last level that has a target; 0 and
    // the next one up give null.
    const int lastLevel = static_cast<int>(DataManager::LevelTargetDatas().size());
    EXPECT_TRUE(DataManager::GetTargetDataByLevel(lastLevel));
    EXPECT_FALSE(DataManager::GetTargetDataByLevel(lastLevel + 1));
    EXPECT_FALSE(DataManager::GetTargetDataByLevel(0));
    EXPECT_FALSE(Zorvik::Utils::LoadLevelDataById(0));
}

TEST_F(Progress, TheSelectedLevelIsLoadedOncePerRun) {
    EXPECT_EQ(DataManager::SelectedLevel(), 1);
    PlayerPrefUtils::SetInt(PREFS_CURRENT_LEVEL, 8);
    EXPECT_EQ(DataManager::SelectedLevel(), 1);
    // A new world drops the level already loaded, while the preferences live on in the services.
    world.emplace();
    EXPECT_EQ(DataManager::SelectedLevel(), 8);
}

class UserType : public GameServicesTest {
protected:
    // Three wins identify a player here. On level 5, wins with 10, 20, 30 and 40 balls stand for
    // the types 1 to 4. Level 6 is listed without groups and level 4 is not listed.
    UserType() {
        Initialize({{RM_USER_SEGMENTATION_CONFIG, R"({"user_segmentation": {"number_level_identification": 3,
            "segment_config": [{"name": 1, "number_lose": 1, "number_win": 2}, {"name": 2, "number_lose": 3, "number_win": 1},
                               {"name": 3, "number_lose": 1, "number_win": 1}, {"name": 4, "number_lose": 1}],
            "level_config": [{"level": 6, "segmentation": []}, {"level": 5, "segmentation": [
                {"id": 1, "ball_in_game": 10}, {"id": 2, "ball_in_game": 20}, {"id": 3, "ball_in_game": 30}, {"id": 4, "ball_in_game": 40}]}]}})"}});
    }

    /// "L" is a loss, and a digit a win with ten times as many balls. Returns the user type afterwards.
    static int Play(std::string_view results, int level = 5) {
        // The handler is new for each call, yet a later call goes on where the last one stopped,
        // as the progress is in the preferences.
        UserTypeHandler handler;
        for (const char result : results)
            handler.HandleGameComplete(result == 'L' ? UserTypeHandler::GameState::LOSE
                                                     : UserTypeHandler::GameState::WIN,
                                       level, (result - '0') * 10);
        return DataManager::UserType();
    }

    static std::string Identification() { return PlayerPrefUtils::GetString(SAVE_USER_TYPE_LEVEL_IDENTIFICATION); }
};

TEST_F(UserType, ThreeWinsIdentifyANewPlayer) {
    // 90 balls count as type 4 and 10 as type 1, while the loss leaves no trace. The text holds
    // the number of wins, then their types, with -1 for a place still open.
    EXPECT_EQ(Play("9L1"), -1);
    EXPECT_EQ(Identification(), "2|4,1,-1");
    EXPECT_EQ(Play("3"), 3);
    EXPECT_EQ(PlayerPrefUtils::GetInt(SAVE_USER_SEGMENTATION), 3);

    // The results fit a mean whose halves go to the even number: 2.5 gives 2, 3.5 gives 4, and the
    // 4, 1 and 3 played above give 2.67 and so 3.
    EXPECT_EQ(UserTypeHandler::CalculateUserTypeFromMultipleTypes({2, 3}), 2);
    EXPECT_EQ(UserTypeHandler::CalculateUserTypeFromMultipleTypes({3, 4}), 4);
}

TEST_F(UserType, ADamagedIdentificationStartsAgain) {
    for (const char* damaged : {"2", "x|1,1,-1", "2|1,y,-1", "-7|1,1,1"}) {
        PlayerPrefUtils::SetString(SAVE_USER_TYPE_LEVEL_IDENTIFICATION, damaged);
        Play("2");
        EXPECT_EQ(Identification(), "1|2,-1,-1") << damaged;
    }
}

// Losses raise the type and wins with few balls lower it, one step at a time. For type 2 it takes
// three losses or two wins with 10 balls; a win with 20, its own amount, breaks the run just as a
// loss does.
TEST_F(UserType, UnbrokenRunsMoveTheTypeBetweenOneAndFour) {
    const struct {
        int before;
        const char* results;
        int after;
    } cases[] = {{2, "LL", 2}, {2, "LLL", 3}, {2, "LL2LL", 2}, {4, "LLL", 4}, {2, "1", 2},
                 {2, "11", 1}, {2, "121", 2}, {2, "1L1", 2},   {3, "11", 2},  {1, "111", 1}};
    for (const auto& [before, results, after] : cases) {
        PlayerPrefUtils::DeleteAll();
        // Set before playing, since wins without a type would go to the identification instead.
        DataManager::SetUserType(before);
        EXPECT_EQ(Play(results), after) << before << ' ' << results;
    }
}

// Any of these wins, if counted, would leave "1|1,-1,-1" behind. The last is on level 5, which has
// groups, so there the mode alone rules it out.
TEST_F(UserType, OnlySegmentedNormalLevelsCount) {
    Play("1", 4);
    Play("1", 6);
    DataManager::SetSelectedLevelMode(LevelMode::CLIMB_TREE);
    Play("1");
    EXPECT_EQ(Identification(), "");
}

} // namespace
