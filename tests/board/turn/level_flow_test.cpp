/*
 * Follows levels from opening to a win, a loss or a quit, and checks what they leave in the save,
 * the events and the analytics. Many tests open a level of bands, a single one where one shot
 * should win, and steer the running game by script commands and direct calls. In the scripts,
 * expect compares a saved value, with null for a key that has none. The last test plays the same
 * commands in separate drivers and compares their answers.
 */
#include "board/cannon/cannon_manager.h"
#include "board/cannon/cannon_shooting.h"
#include "board/flow/inventory_helper.h"
#include "board/flow/time_counter.h"
#include "board/turn/banded_level_test.h"
#include "core/persistence/data_manager.h"
#include "engine/core/time.h"
#include "engine/render/render_backend.h"
#include "engine/render/renderer.h"
#include "events/event_remote_configures.h"
#include "level_ui/bars/gui_booster_bar.h"
#include "level_ui/board_gui_manager.h"
#include "ui/global/global_ui_manager.h"
#include "ui/global/pause_menu.h"
#include "ui/kit/buttons.h"

namespace {

constexpr BoosterIndexEnum kBoosterSlots[] = {BoosterIndexEnum::ExtendAim, BoosterIndexEnum::Rainbow,
                                              BoosterIndexEnum::RandomBooster, BoosterIndexEnum::Swap3};

using testing::Contains;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using Zorvik::GameState;

class LevelFlowTest : public BandedLevelTest {
protected:
    // Returns right after the win begins, before the leftover balls have added to the score. It
    // fires once, so the lowest row has to be the last one left, as in Bands(1).
    void WinIt() {
        FireAtLowestRow();
        driver.RunUntil([] { return Level().State() == GameState::Win; }, "the win");
        driver.Step();
    }

    static EventInstance StartEvent(std::string name, int levelStart) {
        auto event = std::make_shared<EventPrefsAttribute>();
        event->eventName = std::move(name);
        event->levelStart = levelStart;
        // The returned instance has to share its state with the entry in the list, as tests read
        // progressPoint through it after the game has added to it.
        return Remote().EventConfigures().activeEvents.emplace_back(event);
    }

    std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        // Kept in a variable, since a temporary answer could be gone while the loop still walks
        // its items.
        const Engine::Json answer = Play("events");
        for (const Engine::Json& event : answer["events"].Items())
            names.push_back(event["name"].AsString());
        return names;
    }
};

TEST_F(LevelFlowTest, AWinStoresTheScoreFromBeforeTheLeftoverBalls) {
    // The third goal is out of reach, so the win earns two stars: the 2 in the saved "2|score".
    Open(Bands(1), [](LevelData& level) { level.goalPointArray = {1, 2, 100000}; });
    WinIt();
    const int score = static_cast<int>(Logic().ScoreHandler().CurrentScore());
    Play("until popup \"Win Popup\"");
    EXPECT_GT(Logic().ScoreHandler().CurrentScore(), score);
    Play("expect SAVE_HIGHEST_LEVEL 20\nexpect SAVE_LEVEL_20 \"2|" + std::to_string(score) + '"');
    EXPECT_EQ(Level().BestScoreBeforePlay(), 0);

    Play("wait 5\nclick replay\nclick play");
    EXPECT_EQ(Level().BestScoreBeforePlay(), score);
}

TEST_F(LevelFlowTest, AQuestOrEventWinCountsForItsEventAndLeavesTheMapsLevelsAlone) {
    const std::pair<LevelMode, const char*> modes[] = {{LevelMode::DAILY_QUEST, Const::RM_EVENT_NAME_DAILY_QUESTS},
                                                       {LevelMode::TREASURE_HUNT, Const::RM_EVENT_NAME_TREASURE_HUNT},
                                                       {LevelMode::CLIMB_TREE, Const::RM_EVENT_NAME_CLIMB_TREE},
                                                       {LevelMode::TOURNAMENT, Const::RM_EVENT_NAME_TOURNAMENT}};
    for (const auto& [mode, eventName] : modes) {
        SCOPED_TRACE(eventName);
        Open(Bands(1));
        // Set once the level is open: the board is still that of level 20, but the win is booked
        // as level 1 of the given mode.
        DataManager::SetSelectedLevel(1);
        DataManager::SetSelectedLevelMode(mode);
        const EventInstance event = StartEvent(eventName, 0);
        WinIt();
        EXPECT_EQ(event->progressPoint, 1);
        Play("expect SAVE_HIGHEST_LEVEL null\nexpect SAVE_LEVEL_1 null\n"
             "expect SAVE_FIRST_TIME_WIN_LEVEL01_RECEIVE_GIFT null");
    }
}

TEST_F(LevelFlowTest, EventPointsStopAtTheMostAnIntHolds) {
    for (const auto mode : {LevelMode::NORMAL, LevelMode::DAILY_QUEST, LevelMode::TREASURE_HUNT}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Open(Bands(1));
        DataManager::SetSelectedLevel(kPlainLevel);
        DataManager::SetSelectedLevelMode(mode);
        Remote().EventConfigures().activeEvents.clear();
        // The event starts one level below the one played, because one that starts at the played
        // level gets nothing from it, as the last event of the next test shows.
        const EventInstance event = StartEvent(mode == LevelMode::NORMAL        ? Const::RM_EVENT_NAME_LEVEL_RUSH
                                               : mode == LevelMode::DAILY_QUEST ? Const::RM_EVENT_NAME_DAILY_QUESTS
                                                                                : Const::RM_EVENT_NAME_TREASURE_HUNT,
                                               kPlainLevel - 1);
        // One more point would overflow the int, so the adding has to stop at the limit.
        event->progressPoint = std::numeric_limits<int>::max();
        WinIt();
        EXPECT_EQ(event->progressPoint, std::numeric_limits<int>::max());
    }
}

TEST_F(LevelFlowTest, ALevelCountsOnceForEachEventAndOnlyWithItsOwnKindOfTarget) {
    Open(Bands(1), [](LevelData& level) { level.goalPointArray = {1, 2, 100000}; });
    Remote().EventConfigures().activeEvents.clear();
    std::vector<EventInstance> events;
    for (const char* name : {Const::RM_EVENT_NAME_SAVE_BABY, Const::RM_EVENT_NAME_SAVE_SQUIRRELS,
                             Const::RM_EVENT_NAME_COLLECT_STARS, Const::RM_EVENT_NAME_UNLOCK_LEVEL})
        events.push_back(StartEvent(name, kPlainLevel - 1));
    events.push_back(StartEvent(Const::RM_EVENT_NAME_LEVEL_RUSH, kPlainLevel));

    WinIt();
    // A second call for the same win. Counted twice, the stars would come to 4 instead of 2.
    Level().HandleEventsAndQuests();
    std::vector<int> points;
    for (const EventInstance& event : events)
        points.push_back(event->progressPoint);
    // The board frees a Flumo and no squirrel, the unlock event takes the number of the level, and
    // the last event starts too late to count it.
    EXPECT_THAT(points, ElementsAre(1, 0, 2, kPlainLevel, 0));
}

// The booster bar and the pause button say so too, faded as every button that ignores a press. The pause button waits
// so under the question as well, and is back once the player plays on.
TEST_F(LevelFlowTest, AfterAConfirmedQuitTheCannonAndTheBackButtonDoNothing) {
    Open(Bands(4));
    const Button& pause = *GlobalUIManager::Instance().pauseMenu->pauseButton;
    const GUIBoosterBar& bar = *Board().Display()->boosterBar;
    const auto boostersReady = [&bar] {
        return std::ranges::count_if(kBoosterSlots, [&bar](BoosterIndexEnum slot) {
            return Kit::IsReady(*bar.ButtonOf(slot).GetNode().Get<Button>());
        });
    };
    Level().HandleOnPressedBack();
    Play("until button quit");
    EXPECT_FALSE(Kit::IsReady(pause));
    Play("click continue\nuntil aiming\nuntil button pause");

    Level().HandleOnPressedBack();
    Play("click quit");
    driver.RunUntil([] { return Level().State() == GameState::Lose; }, "the loss");
    EXPECT_FALSE(Kit::IsReady(pause));
    EXPECT_EQ(boostersReady(), 0);

    // Neither the shot nor another press of the back button may have an effect now: the count of
    // shot balls stays 0 and game_over is logged once.
    Play("shoot 90");
    Level().HandleOnPressedBack();
    Play("until popup \"Lose Popup\"");
    EXPECT_EQ(Board().Cannon()->ShootedBallCount(), 0);
    EXPECT_THAT(EventNames(), Contains("game_over").Times(1));
}

TEST_F(LevelFlowTest, AWinningShotStillInTheAirDoesNotOverturnAConfirmedQuit) {
    Open(Bands(1));
    Level().HandleOnPressedBack();
    Play("until button quit");
    // Behind the question, by a second finger.
    Board().Cannon()->Shooting()->Fire(true, 90);
    // Ten seconds past the popup give the ball time to land, so that a late win would show up in
    // the save.
    Play("tap quit\nuntil popup \"Lose Popup\"\nwait 10\nexpect SAVE_HIGHEST_LEVEL null");
    // Shows that a shot really was in the air; without one the checks above would prove nothing.
    EXPECT_EQ(Board().Cannon()->ShootedBallCount(), 1);
}

TEST_F(LevelFlowTest, ALevelThatDoesNotLoadLeadsBackToTheMap) {
    Play("level 99999\nuntil scene Map");
    EXPECT_THAT(driver.TakeErrorLines(), Contains(HasSubstr("Level 99999 could not be loaded")));
}

TEST_F(LevelFlowTest, TheTimeScaleIsEasedInStepsOfRealTimeAndTheTimerFollowsIt) {
    Open(Bands(4));
    const auto ease = [&](float to) {
        bool isDone = false;
        // No frame runs between this call and the first reading. As the old scale is missing from
        // the expected lists, the first step must be taken within the call.
        Level().EaseTimeScale(to, [&] { isDone = true; });
        std::vector<float> scales;
        for (; !isDone; driver.Step())
            if (scales.empty() || scales.back() != Engine::Time::Scale())
                scales.push_back(Engine::Time::Scale());
        // The loop ends as soon as the callback has run, so the final scale has not been read yet.
        scales.push_back(Engine::Time::Scale());
        return scales;
    };
    const Zorvik::TimeCounter& timer = *Node::FindComponent<Zorvik::TimeCounter>();
    const auto secondsCountedIn = [&](double seconds) {
        const int before = timer.TimePlayed();
        driver.Wait(seconds);
        return timer.TimePlayed() - before;
    };

    // The step in between is 0.2 away from the target: 0.01 + 0.2 = 0.21 on the way down and 1 -
    // 0.2 = 0.8 on the way up. Ten real seconds at a scale of 0.01 are a tenth of a second of
    // play, and the margin of 1 allows for a timer that gives whole seconds.
    EXPECT_THAT(ease(0.01f), ElementsAre(FloatNear(0.21f, 1e-4f), 0.01f));
    EXPECT_LE(secondsCountedIn(10), 1);
    EXPECT_THAT(ease(1), ElementsAre(FloatNear(0.8f, 1e-4f), 1.0f));
    EXPECT_NEAR(secondsCountedIn(10), 10, 1);
}

TEST_F(LevelFlowTest, AddingItemsChangesOnlyTheCountersOfCoinsAndBoosters) {
    Play("set gold 10");
    Zorvik::InventoryHelper::AddItems("coin", 50);
    Zorvik::InventoryHelper::AddItems("firecracker", 2);
    Zorvik::InventoryHelper::AddItems("noads", 1);
    Play("expect gold 60\nexpect booster_amount_verticle_exploding 2\nexpect PLAYER_REMOVED_ADS null");
    EXPECT_THAT(driver.TakeErrorLines(), ElementsAre(HasSubstr("Can not find any type like: noads")));
}

// Everything that a run leaves behind: the board, the save and the analytics.
std::string PlayThrough(std::uint64_t seed, bool isDrawn) {
    Playtest::Driver driver({.saveFolder = {}, .seed = seed, .remoteUrl = {}});
    Engine::Renderer renderer;
    Engine::NullBackend backend;
    // Draws the node tree into a null backend. If drawing changed the nodes or used up random
    // numbers of the game, the outcome would differ from an undrawn run.
    if (isDrawn)
        driver.SetDraw([&] { renderer.Draw(Node::Root(), backend); });
    std::string outcome;
    for (const char* command :
         {"ads empty", "level 6", "bot", "state", "get SAVE_LEVEL_6", "level 9", "bot random", "state", "events"})
        outcome += driver.Run(command).Dump() + '\n';
    return outcome;
}

TEST(Determinism, TheSameSeedAndScriptGiveTheSameGameDrawnOrNot) {
    const std::string first = PlayThrough(7, false);
    EXPECT_EQ(PlayThrough(7, true), first);
    // Without this, an outcome that ignores the seed would pass as well.
    EXPECT_NE(PlayThrough(8, false), first);
}

} // namespace
