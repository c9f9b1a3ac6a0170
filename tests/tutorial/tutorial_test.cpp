/*
 * Plays levels through the text driver and checks each tutorial from its appearance to the moment
 * when aiming works again. Enter puts a test's own board in place of a level and plays up to the
 * objective popup; the tests then go on with driver commands and look at the live board in
 * between. A tutorial comes as a popup, as an overlay with or without a hole over its target, or
 * as one after the other. Most tests end with ExpectAimingBack, which fires a real shot, because a
 * tutorial that leaves input locked would block the game.
 */
#include "board/cannon/cannon_ammo.h"
#include "board/cannon/cannon_input.h"
#include "board/cannon/cannon_manager.h"
#include "board/combo/combo_tree.h"
#include "board/grid/board_logic.h"
#include "board/played_level_test.h"
#include "board/view/base_ball_view.h"
#include "characters/more_balls_bag_controller.h"
#include "core/const.h"
#include "core/persistence/data_manager.h"
#include "engine/core/time.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_map.h"
#include "level_ui/bars/board_status_bar.h"
#include "level_ui/bars/gui_booster_bar.h"
#include "level_ui/board_gui_manager.h"
#include "level_ui/offers/gui_buy_moves_popup.h"
#include "platform/localization.h"
#include "tutorial/gui_tutorial.h"
#include "tutorial/tutorial_configures.h"
#include "tutorial/tutorial_mask_controller.h"
#include "ui/global/global_ui_manager.h"
#include "ui/global/pause_menu.h"
#include "ui/kit/buttons.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

namespace {

constexpr char kRoof[] = "g G B B R R O O V V G\n B R R O O V V G G B\n";
// Waits for the button first, because the overlay swallows a press that comes too early.
constexpr char kPressOn[] = "until button tutorial\ntap tutorial";

class TutorialTest : public PlayedLevelTest {
protected:
    // Up to the objective popup.
    void Enter(int number, const std::string& board = kRoof, int moves = 20, const std::string& mode = "") {
        // The board goes through the level's JSON form and is handed to the loader before the
        // level command runs, which would otherwise load the shipped one.
        const std::shared_ptr<LevelData> level = TextBoard::ToLevel(board, BallsConfigure::Shipped());
        level->availableBallAmount = moves;
        // The slot for a random booster gets a fixed one, so the test of the chest can name it:
        // fire in level 5, rocket in 8 and lightning elsewhere.
        level->boosterTypeInGUI = number == 5   ? BallType::BoosterFireball
                                  : number == 8 ? BallType::BoosterRocket
                                                : BallType::BoosterLighting;
        Zorvik::Board::BoardLoader::SubstituteLevel(number, LevelJsonParser::ToJSON(*level));
        Play(fmt::format("level {} {}\nuntil popup \"Objective Popup\"", number, mode));
    }

    // These look the board up at each call, so they follow the one that the latest Enter has
    // opened.
    static TutorialMaskController& Tutorial() { return *Board().TutorialController(); }
    static GUIBoosterBar& Bar() { return *Board().Display()->boosterBar; }
    static Zorvik::Cannon::CannonAmmo& Ammo() { return *Board().Ammo(); }
    static bool MayAim() { return Board().Cannon()->Input()->IsTouchEnabled(); }
    // Searches the whole scene, so it does not matter whether a popup, the overlay or the board
    // holds the skeleton.
    static bool Shows(const std::string& skeleton) {
        return std::ranges::any_of(Node::Root().GetAllInChildren<Skeleton>(),
                                   [&](const Ref<Skeleton>& shown) { return shown->Name() == skeleton; });
    }

    void ExpectEntryText(int level) {
        const std::string text =
            Platform::Translate(TutorialConfigures::Shipped().GetTutorialDataByLevelIndex(level).localizationKey);
        EXPECT_THAT(Play("state")["texts"].Items(), testing::Contains(Engine::Json(text)));
    }
    // Waits until the overlay can be pressed, so the hole is checked in its place and a tap may
    // follow directly. Aiming has to be locked as long as it shows.
    void ExpectHoleOn(const Node& target) {
        Play("until button tutorial");
        EXPECT_TRUE(Tutorial().holeTrans->IsActive());
        EXPECT_LT(glm::distance(Tutorial().holeTrans->Position(), target.Position()), 0.01f);
        EXPECT_FALSE(MayAim());
    }
    // Nothing of the tutorial is left, and a shot can be fired.
    void ExpectAimingBack() {
        Play("until aiming\ncheck no button tutorial");
        EXPECT_FALSE(Shows("hand"));
        // The shot costs one move, so a caller needs at least one left and has to count it: with 4
        // moves and one shot before, 2 remain afterwards.
        const int moves = Ammo().BallAmount();
        Play("wait 1\nshoot 70\nwait 0.2");
        EXPECT_EQ(Ammo().BallAmount(), moves - 1);
    }
};

TEST(TutorialTable, ALevelGetsItsFirstEntryOrElseTheTablesFirst) {
    // Level 4 has two entries and gets the first. Level 5 has none and falls back to the first of
    // the table, although ContainsTutorialAtLevel says no. Only one ".asset" is cut from the end
    // of the skeleton's name.
    const TutorialConfigures table{{{0, "any", "a.asset.asset", ""}, {4, "first", "", ""}, {4, "second", "", ""}}};
    EXPECT_EQ(table.GetTutorialDataByLevelIndex(4).localizationKey, "first");
    EXPECT_FALSE(table.ContainsTutorialAtLevel(5));
    EXPECT_EQ(table.GetTutorialDataByLevelIndex(5).SkeletonName(), "a.asset");
}

TEST_F(TutorialTest, EveryEntryHasATextThatFitsAndItsDemonstration) {
    // Any level will do; it is entered only to have the popup, which is then configured by hand
    // for each entry.
    Enter(kPlainLevel);
    auto& popup = Board().Display()->popupManager->GetScreenByName<GUITutorial>(GUITutorial::kName);
    for (const TutorialField& entry : TutorialConfigures::Shipped().tutorials) {
        popup.Configure(entry.SkeletonName(), entry.animationName, Platform::Translate(entry.localizationKey), {}, 0);
        // Translate gives an unknown key back unchanged, so a text equal to its key is a missing
        // one.
        EXPECT_NE(popup.titleText->GetText(), entry.localizationKey);
        EXPECT_NE(popup.titleText->GetText(), "") << entry.level;
        EXPECT_FALSE(popup.titleText->Overflows()) << entry.level;
        if (!entry.animationDataPath.empty()) {
            EXPECT_EQ(popup.skeletonAnimation->Name(), entry.animationDataPath);
            EXPECT_GT(popup.skeletonAnimation->CurrentDuration(), 2) << entry.level;
        }
    }
}

// The pause button under it waits, faded, until it has gone.
TEST_F(TutorialTest, ALevelWithAnEntryOpensThePopupAndOnlyInNormalMode) {
    Enter(31);
    Play("tap play\nuntil popup \"Tutorial Popup\"");
    ExpectEntryText(31);
    EXPECT_TRUE(Shows("tutorial/ice"));
    EXPECT_FALSE(MayAim());
    const Button& pause = *GlobalUIManager::Instance().pauseMenu->pauseButton;
    EXPECT_FALSE(Kit::IsReady(pause));
    Play("tap continue");
    // Closing the popup does not free the button at once; it becomes ready only some time after
    // the tap.
    EXPECT_FALSE(Kit::IsReady(pause));
    Play("until button pause");
    ExpectAimingBack();

    // The same kind of start in another mode: aiming comes back without a tutorial, and the wait
    // at the end catches one that comes late.
    Enter(1, kRoof, 4, "treasure_hunt treasure_cove");
    Play("tap play");
    ExpectAimingBack();
    Play("wait 2\ncheck no button tutorial");
}

TEST_F(TutorialTest, TheSwapTutorialSwapsOnceAndKeepsTheBagsTutorialAway) {
    // With 4 moves, one shot is enough to bring up the bag's tutorial in a plain level. Its
    // absence after the shot at the end therefore means something.
    Enter(3, kRoof, 4);
    Play("tap play");
    // Stops at the first sight of the overlay, half a second before its button is offered, to
    // catch the time when it ignores presses.
    driver.RunUntil([] { return Tutorial().IsShowing(); }, "the tutorial");
    const double shownAt = Engine::Time::RealNow();
    // Too early to close: the overlay swallows a press, and nothing offers it as a button.
    Play("check no button tutorial");
    // The driver does not offer the button yet, so the tap goes straight to a point on the screen
    // where it lies.
    driver.Tap(*Engine::HitMap().PointOf(*Tutorial().holeLayout->Get<Button>()));
    EXPECT_TRUE(Tutorial().IsShowing());

    ExpectHoleOn(*Ammo().reloadButtonTransform);
    EXPECT_NEAR(Engine::Time::RealNow() - shownAt, 0.5, 0.05);
    ExpectEntryText(3);
    EXPECT_TRUE(Shows("hand"));
    // Taken before the swap, so the loaded ball can be compared with it afterwards.
    const Ref<BaseBallView> next = Ammo().InQueueBall();

    // Offered, it closes at the first press.
    Play("tap tutorial");
    EXPECT_FALSE(Tutorial().IsShowing());
    Play("wait 1");
    // Hiding again must do nothing: a second swap would bring the first ball back, and the
    // comparison below would fail.
    Tutorial().Hide();
    Play("wait 1");
    EXPECT_EQ(Ammo().LoadedBall(), next);
    ExpectAimingBack();
    EXPECT_FALSE(Tutorial().IsShowing());
}

// The overlay takes every press, and the pause button waits faded until it has gone.
TEST_F(TutorialTest, TheBounceIsDrawnWithoutAHole) {
    Enter(4);
    Play("tap play\nuntil button tutorial");
    ExpectEntryText(4);
    EXPECT_TRUE(Shows("tutorial/bounce"));
    // The bounce has no single target, so the overlay shows its drawing alone.
    EXPECT_FALSE(Tutorial().holeTrans->IsActive());
    EXPECT_FALSE(Kit::IsReady(*GlobalUIManager::Instance().pauseMenu->pauseButton));
    Play(kPressOn);
    EXPECT_FALSE(Shows("tutorial/bounce"));
    Play("until button pause");
    ExpectAimingBack();
}

TEST_F(TutorialTest, ABoosterFromTheChestIsExplainedAndThenItsSlotShown) {
    for (const auto& [level, name] : {std::pair{5, "Fire"}, {8, "Rocket"}, {12, "Rainbow"}, {15, "Lightning"}}) {
        SCOPED_TRACE(level);
        Enter(level);
        Play("tap play\nuntil popup \"Tutorial Popup\"");
        ExpectEntryText(level);
        Play("tap continue");
        // The rainbow has a slot of its own; the other three share the one whose booster Enter
        // picks by the level's number.
        ExpectHoleOn((level == 12 ? Bar().rainbowBooster : Bar().randomBooster)->GetNode());
        Play(fmt::format("check text \"{} Bubbles\"", name));
        EXPECT_TRUE(Shows("hand"));
        Play(kPressOn);
        ExpectAimingBack();
    }
}

TEST_F(TutorialTest, LongAimAndTripleSwapShowWhereTheyAre) {
    Enter(13);
    Play("tap play\nuntil popup \"Tutorial Popup\"");
    // Long aim is pointed at while its popup is still open, so no overlay follows and aiming is
    // back after one tap. The triple swap below shows its hand only after the popup.
    EXPECT_TRUE(Tutorial().IsPointingAt(Bar().longAimBooster->GetNode()));
    Play("tap continue");
    ExpectAimingBack();
    // Popup and overlay have both let go of the pause button.
    Play("until button pause");

    Enter(14);
    Play("tap play\nuntil popup \"Tutorial Popup\"");
    EXPECT_FALSE(Shows("hand"));
    Play("tap continue");
    ExpectHoleOn(*Ammo().reloadButtonTransform);
    EXPECT_TRUE(Shows("hand"));
    const Ref<BaseBallView> next = Ammo().InQueueBall();
    Play(kPressOn);
    Play("wait 1");
    EXPECT_EQ(Ammo().LoadedBall(), next);
    ExpectAimingBack();
    Play("until button pause");
}

TEST_F(TutorialTest, ANewBallIsShownByItsLowestOne) {
    const std::pair<int, const char*> lessons[] = {{81, "changeR"}, {101, "removeR"}, {111, "addR"}, {151, "death"},
                                                   {161, "~"},      {181, "magicR"},  {211, "dark"}, {231, "fire:gift"},
                                                   {661, "spike"},  {661, "nospike"}};
    for (const auto& [level, ball] : lessons) {
        SCOPED_TRACE(ball);
        // The ball stands twice, once in the second row and once alone in the third, so a hole on
        // the first one found from the top would be wrong.
        Enter(level, fmt::format("g G B B R R O O V V G\n {0} R R O O V V G G B\n. . {0}", ball));
        Play("tap play\nuntil button tutorial");
        const auto& cells = Board().Logic()->BallViews();
        // The views are listed from the top row down, so the first one found from the end is the
        // lowest ball. Empty cells hold no view and are passed over.
        ExpectHoleOn((*std::find_if(cells.rbegin(), cells.rend(), [](auto view) { return bool(view); }))->GetNode());
        ExpectEntryText(level);
        Play(kPressOn);
        ExpectAimingBack();
    }

    // The same level without its ball: nothing is shown, and the shot is free at once.
    Enter(151);
    Play("tap play");
    ExpectAimingBack();
}

// Without its ball a tutorial silently shows nothing, and the boards are generated.
TEST_F(TutorialTest, TheShippedBoardsShowTheirNewBallBelowTheStatusBar) {
    // Enter is left out on purpose here, as it would replace the very boards that are tested.
    for (const int level : {81, 101, 111, 151, 161, 181, 211, 231, 661}) {
        SCOPED_TRACE(level);
        Play(fmt::format("level {}\nclick play\nuntil button tutorial", level));
        // World y grows upwards, so the upper edge of the hole has to stay under the lower edge of
        // the bar.
        EXPECT_LT(Tutorial().holeTrans->WorldRect().max.y,
                  Board().Display()->boardStatusBar->GetNode().WorldRect().min.y);
    }
}

TEST_F(TutorialTest, TheVideoOfferIsShownOnlyWhenThereIsAVideo) {
    Enter(19);
    Play("until button tutorial");
    // The hole is checked against the first button of the open popup, and the name makes sure that
    // this is the video's.
    const Node& video = Board().Display()->popupManager->Current()->GetNode().GetInChildren<Button>()->GetNode();
    ASSERT_EQ(video.Name(), "video");
    EXPECT_TRUE(Tutorial().holeTrans->WorldRect().Contains(video.Position()));
    Play(kPressOn);
    Play("click play");
    ExpectAimingBack();

    // A replay that already brings a free booster has no offer to explain.
    DataManager::SetNextAction(DataManager::Action::REPLAY_WITH_BOOSTER);
    Enter(19);
    Play("wait 1\ncheck text Free Booster\ncheck no button tutorial");

    // Without ads there is no video to offer, so the level starts with no tutorial.
    Play("ads empty\nrestart\nads empty");
    Enter(19);
    Play("wait 1\ntap play");
    ExpectAimingBack();
}

TEST_F(TutorialTest, TheFirstBounceOffADrumAllButStopsTheGame) {
    Enter(61, std::string(kRoof) + ". . . . . drum1");
    Play("tap play\nuntil aiming\nshoot 90");
    ExpectHoleOn(Board().Logic()->FindBottomBallByType(BallType::DrumBall)->GetNode());
    // The slowdown is not there at once, so the scale is read a little after the overlay. At 0.01
    // the ball hardly moves while the player reads.
    Play("wait 0.6");
    EXPECT_FLOAT_EQ(Engine::Time::Scale(), 0.01f);
    Play("tap tutorial\nuntil aiming");
    EXPECT_FLOAT_EQ(Engine::Time::Scale(), 1);
    // A second bounce off the drum passes without the tutorial, which is shown only for the first.
    Play("shoot 90\nuntil aiming\ncheck no button tutorial");
}

TEST_F(TutorialTest, TheComboShowsItsTreeThenThePopupThenItsFruit) {
    // Every shot straight up pops a chestnut.
    std::string board = "g R R R R @ R R R R R\n";
    // Adds twelve rows with one chestnut each down the middle, so each straight shot meets the
    // next one.
    for (int pair = 0; pair < 6; ++pair)
        board += " . . . . @\n. . . . . @\n";
    Enter(7, board);
    // Checks before each shot that no tutorial is up. The wait after it is short, so one that the
    // last shot sets off is left for the caller to find.
    const auto pop = [this](int times) {
        for (; times > 0; --times)
            Play("until aiming\ncheck no button tutorial\nshoot 90\nwait 0.1");
    };
    Play("tap play");
    const ComboTree& tree = *Node::Root().GetInChildren<ComboTree>();

    pop(4);
    ExpectHoleOn(tree.GetNode());
    // Nobody presses here: the popup follows the hole on the tree by itself, but not within the
    // first half second.
    Play("wait 0.5\ncheck no popup \"Tutorial Popup\"\nuntil popup \"Tutorial Popup\"\ntap continue");

    // Six pops in all load the fruit. This overlay also goes without a press, and the fruit is
    // then the loaded ball.
    pop(2);
    Play("until button tutorial");
    ExpectHoleOn(tree.LoadedBooster()->GetNode());
    Play("until aiming");
    EXPECT_EQ(Ammo().LoadedBall()->Type(), BallType::BoosterFireball);
    ExpectAimingBack();
}

TEST_F(TutorialTest, TheFirstBagIsFreeInEveryModeAndTheSecondIsNot) {
    Play("set gold 100");
    // 4 moves less one shot leave 3, and the free bag adds 10, which makes the 13 below. The gold
    // stays at 100.
    Enter(kPlainLevel, kRoof, 4);
    Play("tap play\nuntil aiming\nshoot 90");
    ExpectHoleOn(Board().MoreBallsBag()->GetNode());
    // The first press closes the hole on the bag, the second takes the free offer in the popup.
    Play(kPressOn);
    Play("until text Free");
    Play(kPressOn);
    Play("expect save_has_shows_more_moves_before 1\nuntil aiming\nexpect gold 100");
    EXPECT_EQ(Ammo().BallAmount(), 13);

    // Clearing the saved mark makes the bag free once more, so the other mode can be tried with
    // the same save.
    Play("set save_has_shows_more_moves_before null");
    Enter(1, kRoof, 4, "treasure_hunt treasure_cove");
    Play("tap play\nuntil aiming\nshoot 90\nuntil aiming\nclick more_moves");
    Play(kPressOn);
    Play("wait 1\nuntil aiming\nexpect gold 100");
    // The second bag costs all 100 gold and takes the 13 moves to 23.
    Board().ShowMoreMoves();
    Play("click buy\nwait 1\nuntil aiming\nexpect gold 0");
    EXPECT_EQ(Ammo().BallAmount(), 23);
}

TEST_F(TutorialTest, DecliningTheFreeBagGivesAimingBackAndKeepsItFree) {
    Enter(kPlainLevel, kRoof, 4);
    Play("tap play\nuntil aiming\nshoot 90");
    Play(kPressOn);
    Play("until text Free\nuntil button tutorial");
    // Closes the popup without taking the offer. The mark must then stay unset, or the next bag
    // would no longer be free.
    Board().Display()->popupManager->GetScreenByName<GUIBuyMovesPopup>(Const::POPUP_MORE_MOVES).Close();
    ExpectAimingBack();
    EXPECT_EQ(Ammo().BallAmount(), 2);
    Play("expect save_has_shows_more_moves_before null");
}

TEST_F(TutorialTest, AWinningShotTakesTheBagsTutorialAway) {
    // The straight shot wins and also leaves few enough moves for the bag's tutorial, so both want
    // to show. The win has to clear the overlay away and be the only popup in the queue.
    Enter(kPlainLevel, "R R R R R r R R R R R", 4);
    Play("tap play\nuntil aiming\nshoot 90\nuntil button tutorial\nuntil popup \"Win Popup\"");
    EXPECT_FALSE(Tutorial().IsShowing());
    EXPECT_EQ(Board().Display()->popupManager->ScreenQueueCount(), 1);
}

TEST_F(TutorialTest, TheBotGetsPastEveryTutorial) {
    for (const TutorialField& entry : TutorialConfigures::Shipped().tutorials) {
        if (entry.level == 0)
            continue;
        // The second row holds all the special balls at once, so a tutorial that looks for its
        // ball finds one whatever the level.
        Enter(entry.level, "R R R R R r R R R R R\n changeR removeR addR death ~ magicR dark fire:gift spike .", 6);
        // A tutorial that the bot cannot close would keep it from firing even one shot.
        EXPECT_GT(Play("bot")["shots"].AsInt(), 0) << entry.level;
    }
}

} // namespace
