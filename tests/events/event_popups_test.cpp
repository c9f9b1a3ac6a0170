/*
 * Covers the popups with which events announce themselves, pay their rewards and report their end.
 * The tests call Begin with a player level and the events to run, then take the queued popups in
 * turn through NextPopup, where an empty name means that none is left. Two of them also record the
 * save files frame by frame after a win and restart the game from each record, to show that a
 * milestone is paid exactly once. Coins are compared with a balance taken before the payment in
 * question.
 */
#include "core/persistence/data_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "events/live_event_test.h"
#include "events/popups/gui_quest_reward_popup.h"
#include "events/popups/gui_streak_popup.h"
#include "events/popups/unlock_level_rewared_popup.h"
#include "map/map_controller.h"
#include "map/nodes/level_select_button_spawner.h"

#include <fstream>

using namespace Const;

namespace {

using Store = std::map<std::filesystem::path, std::string>;

// What a kill would leave behind: the store's files as they are on the disk.
Store ReadStore(const std::filesystem::path& folder) {
    Store files;
    // Reads the folder itself without its subfolders. Files ending in .jsonl are left out, so a
    // change in them alone does not count as a new store. An empty file gives an empty string.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() != ".jsonl")
            files[entry.path().filename()] = (std::stringstream() << std::ifstream(entry.path()).rdbuf()).str();
    return files;
}

class EventPopups : public LiveEventTest {
protected:
    // The driver belongs to the base class and would outlive m_copy, so the game is stopped here,
    // before the folder it saves to is destroyed.
    ~EventPopups() override { driver.reset(); }

    // Starts the game anew on a copy of a store that a kill left, and takes what the map then pays, with the day's
    // gift taken, which would pay coins of its own.
    void CollectOnACopy(const Store& store, const char* now) {
        // The order matters: the game of the previous round is stopped before its folder is
        // replaced, and the files are written before the new game starts and loads them.
        driver.reset();
        m_copy.emplace();
        for (const auto& [name, content] : store)
            std::ofstream(m_copy->Path() / name) << content;
        driver.emplace(Playtest::Options{.saveFolder = m_copy->Path(), .now = now});
        Play("ads empty\nset DAILY_LAST_RECEIVED_DAY \"2027-01-06T12:00:00\"\nmap");
        // Answers popups until none is left, so both overdue rewards and end notices are taken.
        while (!NextPopup().empty())
            Play("tap continue");
    }

    // A level-4 player on the map, the rescue of the baby Flumos announced and its popup closed.
    void OpenTheMapPastTheRescueNotice() {
        // A failed ASSERT leaves just this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        Begin(4, {"save_baby_flumos"});
        Play("map");
        ASSERT_EQ(NextPopup(), POPUP_QUEST_EVENT);
        Play("tap close");
        ASSERT_EQ(NextPopup(), "");
    }

    // Keeps the store on disk when it differs from the last one kept.
    void KeepTheStoreIfNew(std::vector<Store>& kills) const {
        // Compares with the last store alone, so one that returns to an earlier state is kept
        // again. The test for an empty list comes first because back() needs an element.
        if (auto store = ReadStore(save.Path()); kills.empty() || store != kills.back())
            kills.push_back(std::move(store));
    }

private:
    // Filled by CollectOnACopy, which replaces it on each call.
    std::optional<TempFolder> m_copy;
};

// Makes the current popup slide out, and come back.
constexpr auto kInterrupt = [] { Popups().AddPopup(POPUP_CREDIT, PopupAction::FORCE); };

struct Quest {
    std::string kind;
    // The event is announced at this level, and the test then wins the level after it.
    int startLevel;
    std::string_view board;
    // Before the win.
    int points;
    // The title is expected both in the announcement and after the win, the goal in the
    // announcement, the row after the win, and the notice once the time is up.
    std::string title, goal, row, notice;
};

// googletest finds this through the type's namespace, and PrintToStringParamName makes the test's
// suffix of the output, so nothing but letters, digits and underscores may be printed.
void PrintTo(const Quest& quest, std::ostream* out) {
    *out << quest.kind;
}

class QuestEvent : public LiveEventTest, public testing::WithParamInterface<Quest> {};

TEST_P(QuestEvent, IsAnnouncedPlayedPaidAndEnded) {
    const Quest& quest = GetParam();
    Begin(quest.startLevel, {quest.kind});
    Play("map");
    ASSERT_EQ(NextPopup(), POPUP_QUEST_EVENT);
    EXPECT_TRUE(Shows(quest.title));
    Play("check text " + quest.goal + "\ntap close");
    EXPECT_EQ(NextPopup(), "");

    // Set after the announcement, so that the single win below reaches the first milestone.
    SetProgress(quest.kind, 0, quest.points);
    Win(quest.startLevel + 1, quest.board);
    EXPECT_TRUE(Shows(quest.title));
    EXPECT_TRUE(Shows(quest.row));
    LeaveForMap();

    ASSERT_EQ(NextPopup(), POPUP_QUEST_REWARD_EVENT);
    const int coins = Rewards::Coins();
    Play("tap continue");
    EXPECT_EQ(NextPopup(), "");
    EXPECT_EQ(Rewards::Coins(), coins + 40);
    EXPECT_EQ(LiveEvents().GetEventAttributeByName(quest.kind)->progress, 1);

    // The time runs out under the event's own popup.
    Play("tap event_" + quest.kind + "\nuntil popup Popup_QuestEvent\nclock +172801\nuntil popup Popup_EndEvent");
    Play("check text " + quest.notice + "\ntap continue");
    EXPECT_EQ(NextPopup(), "");
    EXPECT_FALSE(driver->FindButton("event_" + quest.kind));
    EXPECT_TRUE(LiveEvents().CheckIfIsEndedEvent(quest.kind, quest.startLevel));
}

// Each row on show is the points before the win plus what the win adds, and it may pass its
// target. Eleven balls of the rescue board give 11 / 8, three stars on top of 3 give 6 / 6, one
// level on top of 2 gives 3 / 3, five squirrels give 5 / 4, and the seven @ of the last board give
// 7 / 6.
INSTANTIATE_TEST_SUITE_P(
    Shipped, QuestEvent,
    testing::Values(Quest{"save_baby_flumos", 4, "r r r r r r r r r r r", 0, "SAVE BABIES", "Save 32", "11 / 8",
                          "Save Babies has ended"},
                    Quest{"collect_star", 14, "r r r r r r r r r r r", 3, "COLLECT STARS", "Earn 27", "6 / 6",
                          "Collect Stars has ended"},
                    Quest{"level_rush", 30, "r r r r r r r r r r r", 2, "LEVEL RUSH", "Beat 10", "3 / 3",
                          "Level Rush has ended"},
                    Quest{"save_baby_squirrels", 38, "R R R squirrelR squirrelR squirrelR squirrelR squirrelR R R R", 0,
                          "SAVE SQUIRRELS", "Save 18", "5 / 4", "Save Squirrels has ended"},
                    Quest{"collect_chestnut", 48, "R R R R R R R R R R R\n @ @ @ @ . . . @ @ @", 0, "COLLECT CHESTNUTS",
                          "Collect 24", "7 / 6", "Collect Chestnuts has ended"}),
    testing::PrintToStringParamName());

TEST_F(EventPopups, TheFirstGiftIsPaidAndThenTheTrailIsShownOnce) {
    Begin(0, {"unlock_level"});
    Win(1);
    LeaveForMap();
    ASSERT_EQ(NextPopup(), POPUP_QUEST_REWARD_EVENT);
    const int coins = Rewards::Coins();
    Play("check text You beat level 1!\ncheck no button video\ntap continue");
    ASSERT_EQ(NextPopup(), POPUP_QUEST_EVENT);
    EXPECT_EQ(Rewards::Coins(), coins + 100);
    Play("check text Beat level 6\ncheck no text Unlimited Time");

    // Another event's popup, queued meanwhile, must not take this one's answer.
    const auto other = std::make_shared<EventPrefsAttribute>(
        EventPrefsAttribute{.eventName = "level_rush", .triggeredLevel = 30, .duration = -1, .action{}, .rewards{}});
    MapController::instance()->ShowQuestEventPopup(other, PopupAction::NORMAL, false);
    Play("tap close");
    // Closing the gift's popup starts the tutorial even though the other event's popup is still
    // waiting in the queue.
    EXPECT_TRUE(MapController::instance()->LevelSpawner()->IsShowingTutorial());
    ASSERT_EQ(NextPopup(), POPUP_QUEST_EVENT);
    // Once the second popup is closed, the tutorial leads on to level 2 and is marked as shown.
    Play("check text LEVEL RUSH\ntap close\nuntil popup Popup_LevelSelect\nexpect shown_unlock_level_tutorial 1");
    EXPECT_EQ(DataManager::SelectedLevel(), 2);
    EXPECT_FALSE(MapController::instance()->LevelSpawner()->IsShowingTutorial());
    EXPECT_EQ(NextPopup(), "");
}

// The first levels wait for the tutorial of the road's gifts, which cannot come while they are switched off.
TEST_F(EventPopups, WithoutTheRoadsGiftsTheFirstLevelsLeadOnAndTheMapMoves) {
    Begin(2, {});
    Win(3);
    LeaveForMap();
    Play("until popup Popup_LevelSelect\ncheck text Level 4\ntap close\nwait 2");
    // On a map still held for the tutorial the drag would leave the camera where it is.
    const float cameraY = Camera::MainView().Center().y;
    Play("drag 700 400 700 700 1\nwait 1");
    EXPECT_GT(Camera::MainView().Center().y, cameraY);
}

// The road's gifts have no time limit, so they end with the last one.
TEST_F(EventPopups, TheLastGiftOfTheRoadIsPaidOnceAndNoneFollows) {
    Begin(699, {"unlock_level"});
    // Marks the tutorial as shown, so it does not come up on this map.
    Play("set shown_unlock_level_tutorial 1\nmap");
    ASSERT_EQ(NextPopup(), "");
    const EventInstance gifts = LiveEvents().GetUnlockLevelEventAttribute();
    // Progress is the index of the next gift, so being equal to the last index means that one gift
    // is still to come.
    const int last = LiveEvents().GetEventByAttribute(gifts)->ConditionCount() - 1;
    ASSERT_EQ(gifts->progress, last);

    Win(700);
    LeaveForMap();
    ASSERT_EQ(NextPopup(), POPUP_QUEST_REWARD_EVENT);
    const int coins = Rewards::Coins();
    const int rainbows = PlayerPrefUtils::GetInt("booster_amount_rainbow");
    Play("check text You beat level 700!\ntap continue\nwait 2");
    EXPECT_EQ(Rewards::Coins(), coins + 1000);
    EXPECT_EQ(PlayerPrefUtils::GetInt("booster_amount_rainbow"), rainbows + 5);

    Play("restart\nmap");
    EXPECT_EQ(NextPopup(), "");
    // Fetched again because gifts belongs to the run before the restart. The finished event stays
    // in place with its progress one past the last index, so there is no further gift to pay.
    EXPECT_EQ(LiveEvents().GetUnlockLevelEventAttribute()->progress, last + 1);
    EXPECT_EQ(Rewards::Coins(), coins + 1000);
    Play("check-log");
}

TEST_F(EventPopups, EachQueuedRewardAndReminderIsShownOnceAndTheLastMilestoneEndsTheEvent) {
    Begin(14, {"save_baby_flumos", "collect_star"});
    // The points reach the last goal of 32 with nothing paid yet, so three payments of 40, 30 and
    // 100 are due. The 6 stars reach one milestone, worth 40.
    SetProgress("save_baby_flumos", 0, 32);
    SetProgress("collect_star", 0, 6);
    Play("map");
    // As when a countdown ends while the popups wait.
    MapController::instance()->ConfigureGameEvents();

    const int coins = Rewards::Coins();
    std::vector<std::string> shown;
    // The limit of ten makes a popup that keeps coming back fail the comparison below instead of
    // looping forever. The tap runs after the body, while the popup's text can still be read.
    for (std::string popup; !(popup = NextPopup()).empty() && shown.size() < 10; Play("tap continue"))
        shown.push_back(std::string(popup == POPUP_QUEST_EVENT ? "about" : "pay") +
                        (Shows("SAVE BABIES") ? " flumos" : " stars"));

    // One payment and one reminder for each event come first, and the two remaining payments
    // follow. A second entry from the extra pass above would show up here as a repeat.
    EXPECT_THAT(shown, testing::ElementsAre("pay flumos", "about flumos", "pay stars", "about stars", "pay flumos",
                                            "pay flumos"));
    EXPECT_EQ(Rewards::Coins(), coins + 40 + 30 + 100 + 40);
    EXPECT_FALSE(driver->FindButton("event_save_baby_flumos"));
    EXPECT_TRUE(driver->FindButton("event_collect_star"));

    Play("map");
    EXPECT_EQ(NextPopup(), "") << "a completed event has no end notice, and only the first visit has reminders";
    EXPECT_TRUE(LiveEvents().CheckIfIsEndedEvent("save_baby_flumos", 4));
}

TEST_F(EventPopups, AVideoDoublesOneMilestoneOnceWhateverInterruptsIt) {
    Begin(4, {"save_baby_flumos"});
    // The first milestone is paid and 18 points reach the second, whose 30 coins the video turns
    // into 60.
    SetProgress("save_baby_flumos", 1, 18);
    Play("restart\nmap");
    ASSERT_EQ(NextPopup(), POPUP_QUEST_REWARD_EVENT);
    const int coins = Rewards::Coins();
    const int fireballs = PlayerPrefUtils::GetInt("booster_amount_area_exploding");

    Play("tap video\nuntil button close\ntap close\nuntil text X2");
    EXPECT_TRUE(Shows("60"));
    // The popup has to leave and return with the doubling intact and without offering the video
    // again.
    kInterrupt();
    Play("until popup Popup Credit");
    ASSERT_EQ(NextPopup(), POPUP_QUEST_REWARD_EVENT);
    Play("check text X2\ncheck no button video");

    // The position is kept because the button may be gone by the second tap. The two taps must pay
    // the doubled reward once.
    const Vec2 button = driver->FindButton("continue")->position;
    driver->Tap(button);
    driver->Tap(button);
    EXPECT_EQ(Rewards::Coins(), coins + 60);
    EXPECT_EQ(PlayerPrefUtils::GetInt("booster_amount_area_exploding"), fireballs + 2);
    const EventInstance event = LiveEvents().GetEventSaveFlumoAttribute();
    EXPECT_EQ(event->progress, 2);
    // The doubling must stay within this payment. Written into the configuration, it would raise
    // the milestone's amount from 30 to 60.
    EXPECT_EQ(LiveEvents().GetEventByAttribute(event)->conditions[1].rewards[0].amount, 30);
}

TEST_F(EventPopups, APopupWithNothingToShowClosesByItself) {
    Begin(4, {});
    Play("map");
    ASSERT_EQ(NextPopup(), "");
    const int coins = Rewards::Coins();

    // Names an event that is not running, so the reward popup finds nothing to pay.
    Popups().GetScreenByName<GUIQuestRewardPopup>(POPUP_QUEST_REWARD_EVENT).ConfigureData("level_rush");
    for (const char* name : {POPUP_QUEST_REWARD_EVENT, POPUP_QUEST_EVENT, POPUP_END_EVENT, POPUP_STREAK})
        Popups().AddPopup(name);
    Play("wait 8");
    // Nothing was tapped, so the queue can be empty only if the four popups closed on their own.
    EXPECT_EQ(Popups().ScreenQueueCount(), 0);
    EXPECT_EQ(Rewards::Coins(), coins);
}

TEST_F(EventPopups, EventsThatEndTogetherGetOneNoticeEach) {
    Begin(14, {"save_baby_flumos", "collect_star"});
    // Two days are 172800 seconds, so this is one second past the end of both events.
    Play("clock +172801\nmap");
    ASSERT_EQ(NextPopup(), POPUP_END_EVENT);
    // Runs the check for ended events again while the first notice is open, which must not queue a
    // second notice for either event.
    MapController::instance()->ConfigureGameEvents();
    Play("check text Collect Stars has ended\ntap close");
    ASSERT_EQ(NextPopup(), POPUP_END_EVENT);
    Play("check text Save Babies has ended\ntap close\nuntil no popup Popup_EndEvent\nwait 1");
    EXPECT_FALSE(Popups().WillShow(Popups().GetScreenByName(POPUP_END_EVENT)));
}

TEST_F(EventPopups, KilledAnywhereBetweenTheWinAndContinueTheMilestoneIsPaidOnce) {
    ASSERT_NO_FATAL_FAILURE(OpenTheMapPastTheRescueNotice());
    const int coins = Rewards::Coins();

    std::vector<Store> kills;
    bool wasWon = false;
    // The exchange returns the value of the previous frame, so recording begins one frame after
    // the points first appear. The event runs for the whole test, so its instance is used without
    // a null check.
    driver->SetDraw([&] {
        // A frame's changes reach the disk after it is drawn.
        if (!std::exchange(wasWon, LiveEvents().GetEventSaveFlumoAttribute()->progressPoint > 0))
            return;
        KeepTheStoreIfNew(kills);
    });
    Win(5);
    LeaveForMap();
    ASSERT_EQ(NextPopup(), POPUP_QUEST_REWARD_EVENT);
    Play("tap continue\nwait 1");
    // Fewer than three different stores would mean that a step between the win and the payment was
    // not recorded.
    ASSERT_GE(kills.size(), 3u) << "won, counted and collected";

    for (std::size_t moment = 0; moment < kills.size(); ++moment) {
        // This time lies within the event's two days, so the event is still there after the
        // restart.
        CollectOnACopy(kills[moment], "2027-01-04T11:00:00");
        // The sum is the same for each record: a store from before the payment pays the 40 coins
        // now, and one from after it already holds them.
        EXPECT_EQ(Rewards::Coins(), coins + 40) << "killed after save " << moment;
        EXPECT_EQ(LiveEvents().GetEventSaveFlumoAttribute()->progress, 1);
        driver.reset();
    }
}

TEST_F(EventPopups, AMilestoneWonAsTheEventRunsOutIsPaidOnceWhereverTheGameStops) {
    ASSERT_NO_FATAL_FAILURE(OpenTheMapPastTheRescueNotice());
    const int coins = Rewards::Coins();

    std::vector<Store> kills;
    bool wasWon = false;
    bool isOnMap = false;
    driver->SetDraw([&] {
        // The map's first pass ends the event.
        const EventInstance event = LiveEvents().GetEventSaveFlumoAttribute();
        // Once set, wasWon stays set, unlike in the test above, because the event may be gone by a
        // later frame and its points with it. The null check is there for the same reason.
        if (isOnMap || !std::exchange(wasWon, wasWon || (event && event->progressPoint > 0)))
            return;
        KeepTheStoreIfNew(kills);
    });
    Win(5);
    // The event's two days are over before the map can show its reward.
    Play("clock +172801");
    LeaveForMap();
    // Ends the recording, so later popups and the restart add no stores.
    isOnMap = true;
    // The first popup is the end notice, yet the 40 coins are there below: a reward won in time is
    // paid without its own popup.
    ASSERT_EQ(NextPopup(), POPUP_END_EVENT);
    Play("check text Save Babies has ended\ntap continue");
    EXPECT_EQ(NextPopup(), "");
    EXPECT_EQ(Rewards::Coins(), coins + 40);
    Play("restart\nads empty\nmap");
    EXPECT_EQ(NextPopup(), "");
    EXPECT_EQ(Rewards::Coins(), coins + 40);
    // With no stores the loop below would pass without checking anything.
    ASSERT_FALSE(kills.empty());

    for (std::size_t moment = 0; moment < kills.size(); ++moment) {
        // The game starts after the event's end, so it must settle the reward and drop the event
        // in the same visit.
        CollectOnACopy(kills[moment], "2027-01-06T12:00:00");
        EXPECT_EQ(Rewards::Coins(), coins + 40) << "killed after save " << moment;
        EXPECT_FALSE(LiveEvents().GetEventSaveFlumoAttribute());
        // A second start would pay again if the first had added the coins without saving that the
        // milestone was settled.
        Play("restart\nads empty\nmap");
        EXPECT_EQ(NextPopup(), "");
        EXPECT_EQ(Rewards::Coins(), coins + 40) << "restarted after save " << moment;
        driver.reset();
    }
}

TEST_F(EventPopups, AStreakIsAnnouncedGrowsOncePerWinIsLostAndEnds) {
    Begin(23, {"hot_streak"});
    Play("map");
    ASSERT_EQ(NextPopup(), POPUP_STREAK);
    Play("tap close");
    const EventInstance streak = LiveEvents().GetStreakEventAttribute();
    EXPECT_EQ(streak->progressPoint, 0);

    // One milestone is paid and two wins are counted, so the next win makes three and reaches the
    // second milestone.
    SetProgress("hot_streak", 1, 2);
    Win(24);
    Play("until popup Streak Event Popup");
    // Interrupts the popup while it reports the win. Opening it a second time must not count the
    // win again, so the points are 3 and not 4.
    kInterrupt();
    Play("until popup Popup Credit\ntap close\nuntil popup Streak Event Popup\nwait 2");
    EXPECT_EQ(Engine::Scenes::ActiveName(), "GamePlay");
    EXPECT_EQ(streak->progressPoint, 3);
    EXPECT_EQ(streak->progress, 2);
    const auto& boards = Popups().GetScreenByName<GUIStreakPopup>(POPUP_STREAK).boards;
    // The board just reached, index 1 for a progress of 2, is the one that glows. The boards hold
    // one, two and three rewards, and filling them again without clearing would leave more
    // children than that.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(boards[i].glow->GetNode().IsActive(), i == 1);
        EXPECT_EQ(boards[i].rewardContainer->ChildCount(), i + 1);
    }
    Play("tap play\nuntil scene Map");
    EXPECT_EQ(NextPopup(), "");

    // Puts a known board in place of level 27, which is then abandoned while aiming to count as a
    // loss.
    Zorvik::Board::BoardLoader::SubstituteLevel(
        27, LevelJsonParser::ToJSON(*TextBoard::ToLevel(kFlumoBoard, BallsConfigure::Shipped())));
    Play("level 27\nclick play\nuntil aiming\nclick pause\nwait 1\nclick back\nclick quit");
    Play("until popup Streak Event Popup\ntap close\nuntil popup Lose Popup\ntap close\nuntil scene Map");
    EXPECT_EQ(NextPopup(), "");
    // A single loss clears both the wins and the milestones.
    EXPECT_EQ(streak->progressPoint, 0);
    EXPECT_EQ(streak->progress, 0);

    // It opens too late, and makes way for the notice.
    Play("clock +86401");
    MapController::instance()->ShowStreakPopup();
    Play("until popup Popup_EndEvent\ncheck text Super Streak has ended");
}

TEST_F(EventPopups, ComingEventsAndGiftBoxesTellWhatIsAhead) {
    Begin(8, {"unlock_level"});
    Play("map");
    ASSERT_EQ(NextPopup(), "");
    Play("check text Level 9\ncheck text Level 14\ncheck text Level 18");
    // The coming events are numbered from 0, so coming_1 is the second of the three, at level 14.
    Play("tap coming_1\nuntil popup Popup_UpComingEvent\ncheck text Unlock Star Chase at level 14\ntap continue");
    ASSERT_EQ(NextPopup(), "");

    const int coins = Rewards::Coins();
    // The two coin rewards are added up, 100 + 50, and shown as a single x150. The popup just
    // displays them: the balance at the end is unchanged.
    MapController::instance()->ShowRewardsIfWinLevel({{"coin", 100}, {"rainbow", 1}, {"coin", 50}});
    Play("until popup Popup_unlockLevelRewarded");
    EXPECT_TRUE(Shows("x150") && Shows("x1") && !Shows("x50"));
    Play("tap play\nuntil popup Popup_LevelSelect");
    EXPECT_EQ(DataManager::SelectedLevel(), 9);
    EXPECT_EQ(Rewards::Coins(), coins);
}

TEST_F(EventPopups, EventMapsThatStartTogetherAreEachAnnouncedAndEachEnded) {
    Begin(42, {"climb_tree", "treasure_hunt"});
    Play("map");
    ASSERT_EQ(NextPopup(), POPUP_DUNGEON_EVENT);
    // The first announcement has to come back after the interruption, and the second must still
    // follow it.
    kInterrupt();
    Play("until popup Popup Credit\ntap close\nuntil popup Popup_DungeonEvent\ncheck text Tree Climb\ntap close");
    Play("until text Treasure Hunt\nuntil popup Popup_DungeonEvent\ntap close");
    EXPECT_EQ(NextPopup(), "");

    Play(
        "click event_climb_tree\nuntil popup Popup_DungeonEvent\ncheck text Tree Climb\ntap play\nuntil scene Dungeon");
    // The time of both events runs out while the player is on the map of one of them, and the
    // notices wait for the main map.
    Play("clock +172801\nclick back\nuntil scene Map");
    ASSERT_EQ(NextPopup(), POPUP_END_EVENT);
    Play("check text Treasure Hunt has ended\ntap close");
    Play("until text Climb Tree has ended\ncheck-log");
}

TEST_F(EventPopups, ASkippedVideoDoublesNothingAndARewardLeftWithItsSceneIsPaidOnce) {
    Begin(4, {"save_baby_flumos"});
    SetProgress("save_baby_flumos", 1, 18);
    Play("restart\nmap");
    ASSERT_EQ(NextPopup(), POPUP_QUEST_REWARD_EVENT);
    const int coins = Rewards::Coins();
    // Skipping the video uses up the offer and leaves the reward at X1. The map is then loaded
    // with the popup unanswered, and the plain 30 coins must still arrive once.
    Play("tap video\nclick skip\nuntil button continue\nwait 0.5\ncheck no button video\ncheck text X1\nmap");
    EXPECT_EQ(NextPopup(), "");
    EXPECT_EQ(Rewards::Coins(), coins + 30);
}

} // namespace
