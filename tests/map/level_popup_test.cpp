/*
 * Checks what the level popup promises and when it may be closed or left. The first fixture builds
 * events by hand and asks WinPreview directly, without a map. The second opens the real popup over
 * a launched map, passing level and mode through DataManager, which also carries the next action
 * that decides about the close button and the start with a booster.
 */
#include "map/map_test.h"

#include "core/game_services_test.h"
#include "core/persistence/data_manager.h"
#include "core/utils.h"
#include "engine/ui/image.h"
#include "events/event_remote_configures.h"
#include "map/level_popup/level_select_gui_popup.h"
#include "map/level_popup/win_preview.h"

namespace {

using Rewards = std::vector<EventRewardData>;

class WinPreviewTest : public GameServicesTest {
protected:
    // A running event whose one milestone lies `missing` points ahead.
    void Add(std::string name, int missing, Rewards rewards) {
        EventRemoteData& event = events.configures.emplace_back();
        event.name = name;
        event.state = 1;
        event.triggerLevels = {1};
        // Progress stands at 10 and the milestone at 10 + missing, so it is reached only by a win
        // worth at least that many points.
        event.conditions.push_back({"", 10 + missing, false, 0, std::move(rewards)});
        const auto instance = events.activeEvents.emplace_back(std::make_shared<EventPrefsAttribute>());
        instance->eventName = name;
        instance->triggeredLevel = 1;
        instance->levelStart = 4;
        instance->progressPoint = 10;
    }

    EventRemoteConfigures events;
};

TEST_F(WinPreviewTest, SumsTheMilestonesThatTheWinWouldReach) {
    Add("save_baby_squirrels", 6, {{"fire", 1}, {"coin", 50}});
    Add("collect_chestnut", 1, {{"rainbow", 1}});
    Add("collect_star", 3, {{"coin", 100}, {"fire", 1}});
    Add("level_rush", 2, {{"swap_3", 1}});
    Add("piggy_bank", 1, {{"coin", 1}});
    Add("hot_streak", 1, {{"lightning", 1}});
    Add("treasure_hunt", 1, {{"coin", 7}});
    Add("daily_quest", 1, {{"coin", 9}});
    events.ConfigureAndSortAvailableEvents();

    constexpr int kChestnuts = 4, kSquirrels = 10;
    // Rewards of the same name are summed and keep the place where they first came up. In the
    // first row six squirrels reach the milestone 6 ahead for 1 fire and 50 coins, and the stars
    // add 100 coins and 1 fire, which gives 2 fire and 150 coins. With five squirrels only the
    // stars' reward is left. Level 4 gives nothing, since the events start there and only later
    // levels count.
    const struct {
        int level;
        LevelMode mode;
        LevelTargetData target;
        Rewards rewards;
        bool streak;
    } cases[] = {
        {5, LevelMode::NORMAL, {kSquirrels, 6}, {{"fire", 2}, {"coin", 150}}, true},
        {5, LevelMode::NORMAL, {kSquirrels, 5}, {{"coin", 100}, {"fire", 1}}, true},
        {5, LevelMode::NORMAL, {kChestnuts, 6}, {{"rainbow", 1}, {"coin", 100}, {"fire", 1}}, true},
        {4, LevelMode::NORMAL, {kSquirrels, 6}, {}, false},
        {5, LevelMode::TREASURE_HUNT, {kChestnuts, 6}, {{"coin", 7}}, false},
        {5, LevelMode::DAILY_QUEST, {kChestnuts, 6}, {{"coin", 9}}, false},
    };
    for (const auto& c : cases) {
        const WinPreview preview = WinPreview::Of(events, c.level, c.mode, c.target);
        // The loop variable is a reference into the array, so the difference of addresses is the
        // row's index.
        EXPECT_EQ(preview.rewards, c.rewards) << "case " << &c - cases;
        EXPECT_EQ(preview.streak != nullptr, c.streak) << "case " << &c - cases;
    }
}

class LevelPopup : public MapTest {
protected:
    LevelSelectGUIPopup& Open(int level, LevelMode mode = LevelMode::NORMAL) {
        // The popup is queued by name alone, so its level and mode must be stored before it is
        // added.
        DataManager::SetSelectedLevel(level);
        DataManager::SetSelectedLevelMode(mode);
        Popups().AddPopup(LevelSelectGUIPopup::kName);
        Play("until popup Popup_LevelSelect");
        return Popups().GetScreenByName<LevelSelectGUIPopup>(LevelSelectGUIPopup::kName);
    }

    static auto EarnedStars(const LevelSelectGUIPopup& popup) {
        return std::ranges::count(popup.stars, popup.normalStarSprite,
                                  [](const Ref<Image>& star) { return star->GetSprite(); });
    }
};

TEST_F(LevelPopup, AQuestLevelShowsItsOwnTargetAndNoStars) {
    // Only the quest's own level file is replaced, so the normal level 4 keeps its shipped target
    // and the two texts below must differ.
    Substitute(Zorvik::Utils::GetResourceLevelPath(4, -1, LevelMode::DAILY_QUEST) + ".json",
               R"({"data": {"targetObject": {"type": 5}, "targetAmount": 1}})");
    Launch(8, R"(set SAVE_LEVEL_4 "2|1500")");
    EXPECT_EQ(EarnedStars(Open(4)), 2);
    Play("check text Save the baby\ntap close\nwait 1");

    const LevelSelectGUIPopup& popup = Open(4, LevelMode::DAILY_QUEST);
    // The save still holds two stars for level 4, but they belong to the normal level and must not
    // show here.
    EXPECT_EQ(EarnedStars(popup), 0);
    EXPECT_EQ(popup.headerImage->GetSprite(), popup.hardLevelHeaderSprite);
    Play("check text Defeat the fox");
}

TEST_F(LevelPopup, OnlyTheFirstStepToLevelTwoCannotBeClosed) {
    Launch(8);
    DataManager::SetNextAction(DataManager::Action::NEXT);
    Open(2);
    Play("check no button close");
    Popups().Hide();
    Play("wait 1");
    // The same level is opened again without a new NEXT action, and now the close button must be
    // there.
    Open(2);
    Play("check button close");
}

TEST_F(LevelPopup, OnlyAVideoWatchedToItsEndStartsTheLevelWithABooster) {
    Substitute("remote/RewardedVideoConfig.json", R"({"rewarded_videos": [{"mode": "normal", "data": [
        {"screen": "start_with_booster_select_level", "items": [{"type": "fire", "level": "8"}]}]}]})");
    Launch(8, "ads fill");
    Play("wait 5");
    Open(8);
    // The first video is skipped, and the popup must still stand 40 seconds later. So the action
    // awaited below can come only from the second video.
    Play("tap video\nclick skip\nwait 40\ncheck popup Popup_LevelSelect\ntap video\nuntil button skip\nclick close");
    driver->RunUntil([] { return DataManager::NextAction() == DataManager::Action::START_WITH_BOOSTER_SELECT_LEVEL; },
                     "the booster", 5);
    Play("until scene GamePlay");
}

} // namespace
