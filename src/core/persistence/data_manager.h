#pragma once

#include "core/level_mode.h"
#include "core/level_target_data.h"
#include "core/screen_type.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class RewardedItem;

/// The state of this run (what is being played, what is on screen, who is playing) and the player's level progress.
/// Only the progress outlives the run.
class DataManager {
public:
    /// How the next level is entered.
    enum class Action {
        NORMAL,
        NEXT,
        REPLAY_WITH_BOOSTER,
        START_WITH_BOOSTER_AFTER_LOSE,
        START_WITH_BOOSTER_SELECT_LEVEL
    };

    static constexpr int kUnidentifiedUser = -1;
    static constexpr int kNoLevel = -1;

    /// True in the run of the very first start.
    static bool FirstTimeOpen() { return Run().firstTimeOpen; }
    static void SetFirstTimeOpen(bool value) { Run().firstTimeOpen = value; }

    /// True until this run's first visit to the map is over.
    static bool FirstTimeOpenMapSession() { return Run().firstTimeOpenMapSession; }
    static void SetFirstTimeOpenMapSession(bool value) { Run().firstTimeOpenMapSession = value; }

    static int UserType() { return Run().userType; }
    static void SetUserType(int type) { Run().userType = type; }

    /// Whole days since the first start.
    static int DayBack() { return Run().dayBack; }
    static void SetDayBack(int days) { Run().dayBack = days; }

    /// Whole days since the previous start.
    static int TimeSleep() { return Run().timeSleep; }
    static void SetTimeSleep(int days) { Run().timeSleep = days; }

    static ScreenType CurrentScreenType() { return Run().currentScreenType; }
    static void SetCurrentScreenType(ScreenType type) { Run().currentScreenType = type; }
    static bool IsNativeScreenType(ScreenType screenType);

    /// For analytics.
    static const std::string& CurrentScreenName() { return Run().currentScreenName; }
    static void SetCurrentScreenName(std::string name) { Run().currentScreenName = std::move(name); }

    static Action NextAction() { return Run().nextAction; }
    static void SetNextAction(Action action) { Run().nextAction = action; }

    static int LastPlayedLevel() { return Run().lastPlayedLevel; }
    static void SetLastPlayedLevel(int level) { Run().lastPlayedLevel = level; }

    /// Starts out as the stored "current_lvl". Setting it stores nothing.
    static int SelectedLevel();
    static void SetSelectedLevel(int level) { Run().selectedLevel = level; }

    static LevelMode SelectedLevelMode() { return Run().selectedLevelMode; }
    static void SetSelectedLevelMode(LevelMode mode) { Run().selectedLevelMode = mode; }

    /// What the level files of the event being played begin with.
    static const std::string& SelectedLevelFilePrefix() { return Run().selectedLevelFilePrefix; }
    static void SetSelectedLevelFilePrefix(std::string prefix) { Run().selectedLevelFilePrefix = std::move(prefix); }

    /// Loads the targets of the normal levels; entry i belongs to level i + 1.
    static void ConfigureLevelTargetDatas();
    static const std::vector<LevelTargetData>& LevelTargetDatas() { return Run().levelTargetDatas; }
    /// Null for a level that is not on the list.
    static const LevelTargetData* GetTargetDataByLevel(int level);
    /// Reads a target list such as "Data/levels_info". One that does not load is logged and empty.
    static std::vector<LevelTargetData> LoadLevelTargets(std::string_view resourcePath);

    /// The highest level won; it only grows.
    static int GetHighestLevel();
    static void SetHighestPlayedLevel(int lv);

    /// False too for a result that cannot be read.
    static bool HasResultForLevel(int levelIndex);
    /// Of a level's best result; 0 when it has none.
    static int GetHighestScoreByLevel(int levelIndex);
    static int GetStarsByLevel(int levelIndex);

    /// Replaces stars and score together, and only for a higher score.
    static void SaveLevelData(int lv, int starCount, int score);
    static void SaveHighestScoreByLevel(int levelIndex, int value);

    /// Grants the items one by one, saving after each.
    static void SaveRewardedItemData(const std::vector<RewardedItem>& rewardedItems);

private:
    struct State {
        bool firstTimeOpen = false;
        bool firstTimeOpenMapSession = true;
        int userType = kUnidentifiedUser;
        int dayBack = 0;
        int timeSleep = 0;
        ScreenType currentScreenType = ScreenType::NORMAL;
        std::string currentScreenName;
        Action nextAction = Action::NORMAL;
        int lastPlayedLevel = kNoLevel;
        int selectedLevel = kNoLevel;
        LevelMode selectedLevelMode = LevelMode::NORMAL;
        std::string selectedLevelFilePrefix;
        std::vector<LevelTargetData> levelTargetDatas;
    };

    static State& Run();
};
