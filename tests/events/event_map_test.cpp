/*
 * Plays the events that have a map of their own, from the announcement through the Dungeon scene
 * and back to the main map. The path and the progress bar are read back as compact text, so one
 * expected value covers level numbers, open levels and gift boxes together. The parameterised
 * tests run for three events, and the others cover losses, replays, early exits and a layout that
 * cannot be found. To start midway, a test writes its progress between the announcement and
 * entering the map.
 */
#include "events/event_series_test.h"

#include "core/persistence/data_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "events/dungeon/gui_dungeon_mark.h"
#include "events/dungeon/gui_dungeon_progress_controller.h"
#include "map/event_map/dungeon_level_node.h"
#include "map/event_map/dungeon_map_controller.h"
#include "map/map_controller.h"
#include "ui/widgets/gui_custom_mark_progress.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class EventMapTest : public EventSeriesTest {
protected:
    // From the announcement.
    void Enter() {
        Play("until popup Popup_DungeonEvent\nclick play\nuntil scene Dungeon");
        AwaitMap();
    }
    // The scene comes first because the predicate dereferences its controller. Tests that act
    // while the avatar is still moving wait for the scene alone instead of calling this.
    void AwaitMap() {
        Play("until scene Dungeon");
        driver->RunUntil([] { return Node::FindComponent<DungeonMapController>()->CanMoveMap(); }, "the event map");
    }
    // The first number counts milestones paid, the second levels won. With milestones at levels 3,
    // 6 and 10, SetProgress(1, 4) means that the gift of level 3 is taken and level 5 is next.
    void SetProgress(int paid, int won) {
        Instance()->progress = paid;
        Instance()->progressPoint = Instance()->levelStart = won;
        LiveEvents().SaveActivedEvents();
    }

    // A word for each level: its number, "*" if it is open, and the size of its gift box after a ":".
    static std::string Path() {
        std::string path;
        for (const Ref<DungeonLevelNode>& node : Node::Root().GetAllInChildren<DungeonLevelNode>()) {
            // Nodes with the id 0 are left out, so the text begins with level 1.
            if (node->LevelId() == 0)
                continue;
            path += fmt::format("{}{}", path.empty() ? "" : " ", node->LevelId());
            if (node->nodeSpriteRenderer->GetSprite() == node->enableButtonSprite)
                path += '*';
            // The size is the last character of the sprite's name, so an open level 1 with a box
            // of size 1 reads "1*:1".
            if (node->giftboxSpriteRenderer->GetNode().IsActiveSelf())
                path += {':', node->giftboxSpriteRenderer->GetSprite().Name().back()};
        }
        return path;
    }
    // The marks of the bar in view, in the same form.
    static std::vector<std::string> Marks() {
        // Takes the number from the text on show and adds no star, so open and locked levels look
        // alike here.
        std::vector<std::string> marks;
        for (const Ref<GUIDungeon_Mark>& mark : Bar().GetNode().GetAllInChildren<GUIDungeon_Mark>()) {
            marks.push_back(mark->levelIdText->GetText());
            if (mark->giftBoxImage->GetNode().IsActiveSelf())
                marks.back() += {':', mark->giftBoxImage->GetSprite().Name().back()};
        }
        return marks;
    }
    // Looked up on each call, because the bar belongs to whichever popup is current: the level's
    // popup before play, another one after a loss. The current popup must contain a bar, as the
    // result is dereferenced.
    static GUIDungeon_ProgressController& Bar() {
        return *Popups().Current()->GetNode().GetInChildren<GUIDungeon_ProgressController>();
    }
    static float Fill() { return Bar().progressBar->progressBar->FillAmount(); }
};

// The kind is both the event's name and the suffix of the test's name, so it may hold only
// letters, digits and underscores.
struct Series {
    const char* kind;
    const char* description;
    const char* freshPath;
};

class EveryEventMapTest : public EventMapTest, public testing::WithParamInterface<Series> {};

INSTANTIATE_TEST_SUITE_P(Shipped, EveryEventMapTest,
                         testing::Values(Series{"treasure_hunt", "without losing", "1* 2 3:1 4 5 6:3 7 8 9 10:5"},
                                         Series{"climb_tree", "without losing", "1* 2 3:1 4 5 6:3 7 8 9 10:5"},
                                         Series{"tourmanent", "Beat levels to get", "1*:1 2 3:3 4 5:5"}),
                         [](const auto& test) { return test.param.kind; });

TEST_P(EveryEventMapTest, IsAnnouncedPlayedPaidAndEnded) {
    Announce(GetParam().kind);
    Play(fmt::format("until popup Popup_DungeonEvent\ncheck text {}", GetParam().description));
    Enter();
    EXPECT_EQ(Path(), GetParam().freshPath);
    Play("check no button level_2\ntap level_1");

    int expectedCoins = Coins();
    for (int level = 1; level <= Event().LastTarget(); ++level) {
        SCOPED_TRACE(level);
        Play(fmt::format("until popup Popup_LevelSelect\ncheck text Level {}", level));
        WinLevel();
        AwaitMap();
        // Read before the reward popup is answered, while progress still points at the milestone
        // just reached. After level 3 of the treasure hunt it is 0, and condition 0 has the time
        // 3. Once paid, it would point at the next one.
        const EventConditionData& milestone = *Event().GetCondition(Instance()->progress);
        if (milestone.time == level) {
            // Relies on the first reward of each milestone being coins.
            expectedCoins += milestone.rewards.front().amount;
            Play("until popup Popup_QuestEventReward\nclick continue");
        }
        Play("until popup Popup_LevelSelect");
        ASSERT_EQ(Coins(), expectedCoins);
    }
    // No level follows the last one, so the popup that opens after it stays on that level.
    EXPECT_EQ(DataManager::SelectedLevel(), Event().LastTarget());

    Play("click close\nclick back\nuntil scene Map\nwait 4\ncheck no popup Popup_LevelSelect\ncheck-log");
    EXPECT_FALSE(Instance());
    EXPECT_EQ(Coins(), expectedCoins);
    ExpectNormalLevelsUntouched();
}

TEST_P(EveryEventMapTest, ThePaintingFillsEveryScreenAndBothEndsOfThePathCanBeReached) {
    for (const Vec2& screen : {Vec2{960, 1280}, Vec2{720, 1600}}) {
        Announce(GetParam().kind, {.screenSize = screen});
        // With everything won and paid, no reward popup gets in the way and both ends of the path
        // are buttons.
        SetProgress(Event().ConditionCount(), Event().LastTarget());
        Enter();
        const Rect painting = Node::FindComponent<DungeonMapController>()->mapBackground->WorldBounds();
        for (const int level : {Event().LastTarget(), 1}) {
            // For the last level the swipe runs from 0.8 to 0.1 of the screen's height, for the
            // first from 0.1 to 0.8. Three swipes carry the view to that end.
            const float from = level == 1 ? 0.1f : 0.8f;
            for (int swipe = 0; swipe < 3; ++swipe)
                driver->Drag({8, screen.y * from}, {8, screen.y * (0.9f - from)}, 0.2);
            Play(fmt::format("wait 1\ncheck button level_{}", level));

            const Rect view = Camera::MainView();
            EXPECT_NEAR(view.Size().x, screen.y > 1280 ? 3.8f : 4.0f, 0.001f);
            // The corners are drawn in by 0.001, so a painting that ends exactly at the view's
            // edge is not failed by rounding.
            for (const Vec2& corner : {view.min + 0.001f, view.max - 0.001f})
                EXPECT_TRUE(painting.Contains(corner)) << corner.x << ", " << corner.y;
        }
    }
}

TEST_F(EventMapTest, ALossInTheTreasureHuntDrainsTheBarAndNoRewardIsPaidAgain) {
    Announce("treasure_hunt");
    SetProgress(1, 4);
    Enter();
    const int coins = Coins();
    Play("tap level_5\nuntil popup Popup_LevelSelect");
    EXPECT_THAT(Marks(), ElementsAre("1", "2", "3:3", "4", "5"));
    // Four of the five levels on the bar are won, hence 4 / 5.
    EXPECT_FLOAT_EQ(Fill(), 0.8f);

    GiveUpLevel();
    // Read straight after the loss, when the bar has begun to drain but is not yet empty.
    EXPECT_GT(Fill(), 0.6f);
    EXPECT_TRUE(Bar().IsAnimating());
    Play("wait 2");
    EXPECT_EQ(Fill(), 0);
    EXPECT_FALSE(Bar().IsAnimating());

    Play("click continue");
    AwaitMap();
    // The box at level 3 is back on the path although its reward was paid before. Winning levels 1
    // to 3 again must therefore leave the coins as they were.
    EXPECT_THAT(Path(), HasSubstr("1* 2 3:1"));
    Play("click level_1");
    for (int level = 1; level <= 3; ++level)
        WinLevel();
    Play("until popup Popup_LevelSelect\ncheck text Level 4");
    EXPECT_EQ(Coins(), coins);
}

TEST_F(EventMapTest, AfterALossNearTheTopTheViewFollowsTheAvatarToTheFirstLevel) {
    Announce("climb_tree", {.screenSize = {960, 1280}});
    SetProgress(2, 9);
    Enter();
    // The view starts near the top, where level 1 is out of reach. That makes the same check at
    // the end prove that the view has moved.
    Play("check no button level_1\ntap level_10");
    GiveUpLevel();
    Play("click continue");
    AwaitMap();
    Play("check button level_1");
}

TEST_F(EventMapTest, TheTournamentForgivesALossAndCountsNoLevelTwice) {
    Announce("tourmanent");
    SetProgress(1, 2);
    Enter();
    Play("tap level_3");
    GiveUpLevel();
    Play("click close");
    AwaitMap();
    Play("tap level_2");
    WinLevel();
    AwaitMap();
    // The loss keeps both wins, so level 3 is still open. Had the replay of level 2 counted as a
    // third win, level 4 would have a star too.
    EXPECT_EQ(Path(), "1*:1 2* 3*:3 4 5:5");
}

TEST_F(EventMapTest, TheBarShowsTheLastFiveLevelsOnceThePlayerIsAmongThem) {
    Announce("climb_tree");
    SetProgress(2, 7);
    Enter();
    Play("tap level_8\nuntil popup Popup_LevelSelect");
    EXPECT_THAT(Marks(), ElementsAre("6:1", "7", "8", "9", "10:5"));
    // The bar covers levels 6 to 10, of which 6 and 7 are won, hence 2 / 5.
    EXPECT_FLOAT_EQ(Fill(), 0.4f);
}

TEST_F(EventMapTest, ATournamentOfAnotherLengthGetsItsOwnLayoutAndAShortBar) {
    for (const int levels : {3, 6, 10}) {
        SCOPED_TRACE(levels);
        Announce("tourmanent");
        // The last milestone's level sets the length of the path, so it is changed before the map
        // is entered. The bar holds at most five marks: 3 levels give 3, while 6 and 10 give 5.
        LiveEvents().configures.front().conditions.back().time = levels;
        Enter();
        EXPECT_EQ(std::ranges::count(Path(), ' ') + 1, levels);
        Play("tap level_1\nuntil popup Popup_LevelSelect");
        EXPECT_EQ(std::ssize(Marks()), std::min(levels, 5));
    }
}

TEST_F(EventMapTest, LeavingWhileTheAvatarMovesKeepsTheRewardForTheNextVisit) {
    Announce("tourmanent");
    Enter();
    const int coins = Coins();
    Play("tap level_1");
    WinLevel();
    // Goes back as soon as the scene starts, without waiting for the avatar. The tournament has a
    // gift at level 1, so a reward is due but must stay unpaid until the next visit.
    Play("until scene Dungeon\nclick back\nuntil scene Map\nwait 4");
    EXPECT_EQ(Coins(), coins);

    MapController::instance()->ShowTournamentPopup();
    Enter();
    Play("until popup Popup_QuestEventReward\nclick continue\nuntil popup Popup_LevelSelect\ncheck text Level 2");
    EXPECT_GT(Coins(), coins);
}

TEST_F(EventMapTest, ALevelChosenWhileTheAvatarMovesIsNotSwappedForTheNext) {
    Announce("climb_tree");
    Enter();
    Play("tap level_1");
    WinLevel();
    // The avatar is on its way to level 2 when level 1 is chosen again, and its arrival must not
    // replace that choice.
    Play("until scene Dungeon\nclick level_1");
    AwaitMap();
    EXPECT_EQ(DataManager::SelectedLevel(), 1);
}

TEST_F(EventMapTest, WithoutItsEventEveryLevelIsLocked) {
    Announce("climb_tree");
    Play("until popup Popup_DungeonEvent");
    // Removed while the popup is still open, so the map is entered with no event behind it. The
    // path then has neither stars nor boxes.
    LiveEvents().activeEvents.clear();
    Enter();
    EXPECT_EQ(Path(), "1 2 3 4 5 6 7 8 9 10");
    Play("tap back\nuntil scene Map\ncheck-log");
}

TEST_F(EventMapTest, AMissingLayoutIsLoggedAndLeadsBackToTheMainMap) {
    Substitute("tables/event_map_layouts.json", "{}");
    Announce("climb_tree");
    // Waiting for the main map to go away first keeps the next wait from being met by the scene
    // that is just being left.
    Play("until popup Popup_DungeonEvent\nclick play\nuntil no scene Map\nuntil scene Map\nuntil button menu");
    EXPECT_THAT(driver->TakeErrorLines(), ElementsAre(HasSubstr("DungeonPositions1")));
}

} // namespace
