/*
 * Checks what a shot does to a board of balls: where it comes to rest, which balls pop and when,
 * and which fall. Most rules are rows of a table; each board is built and resolved, turned back
 * into text by Fate and compared with the expected outcome. Resolve settles the outcome and
 * PopAndDrop then plays it out over time, so the tests look at the logic between the two and at
 * the views afterwards. The other tests cover landing cells, scores, targets and state that lasts
 * beyond a turn.
 */
#include "balls/color_ball_view.h"
#include "board/grid/unique_list.h"
#include "board/grid_test.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

#include <regex>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// `!` marks the ball that was just shot. In the outcome `o` stays, `v` falls, and a ball that pops shows how and in
// which hundredth of a second: Normal, Fire, Lightning, Rocket, rainboW, Prickly, or `-` without a hit. A `+` after it
// means that only its shield goes.
struct Shot {
    const char* name;
    // Cells are split by spaces and rows by " / "; every other row, from the second on, is shifted
    // by half a ball and holds one cell fewer. Runs of spaces count as one, so the columns can be
    // lined up freely.
    const char* board;
    // For instance N20+v: a normal hit after 0.2 s takes the shield, and the ball then falls.
    const char* outcome;
};

void PrintTo(const Shot& shot, std::ostream* out) {
    *out << shot.name;
}

// clang-format off
const Shot kShots[] = {
    {"TwoAreNoMatch",
     "R R! G", "o o o"},
    {"AGroupPopsInWavesFromTheShot",
     "R   R   R   G / .  R!  G",
     "N20 N10 N10 o / .  N0  o"},
    {"FlumosMatchTheirColourAndMasksDoNot",
     "r   R! unmaskR maskR R",
     "N10 N0 N10     o     o"},
    {"WhatHungFromTheGroupFalls",
     "R   R   G G / R! . G / B . . B / # . .",
     "N10 N10 o o / N0 . o / v . . o / v . ."},
    {"IceBreaksBesideAMatchButStays",
     "R!  R   R   G:ice G:ice",
     "N0  N10 N20 N30+  o"},
    {"IceThatIsCutLooseBreaksAndFalls",
     "R! R   R   / . G:ice",
     "N0 N10 N20 / . N20+v"},
    {"IceDoesNotCountTowardsThree",
     "R! R R:ice", "o o o"},
    {"ColourPassesNoCreeper",
     "R! R R:creeper R R", "o o o o o"},
    {"ALockCountsAndFreesItsVinesButStopsTheWave",
     "R! R   R:lock>0,4>0,5 R G:creeper B:creeper",
     "N0 N10 N20            o N20+      N20+"},
    {"ATouchBreaksRockAndUsesUpTheShot",
     "R R! G:rock", "o N0 N10+"},
    {"ATouchCollectsOneChestnutAndNoColourPassesIt",
     "B! @   B B @",
     "N0 N10 o o o"},
    {"APricklyEatsAShotThatMatchesNothing",
     "R R! *", "o P0 o"},
    {"AMatchIsSafeFromAPrickly",
     "R R R! *", "N20 N10 N0 o"},
    {"OnlyARaisedSpikePopsTheShot",
     "spike R! nospike", "o N0 o"},
    {"ALoweredSpikeIsHarmless",
     "G R! nospike", "o o o"},
    {"ACloudOutweighsAPrickly",
     "* R! ~", "o N0 N10"},
    {"ACloudHoldsItsBallsUp",
     "R   R   . . / R! . . / G ~ B . / . . .",
     "N10 N10 . . / N0 . . / v N10 v . / . . ."},
    {"ACloudOutOfReachKeepsHolding",
     "R!  R   R   . / . . G / . . . ~ / . . B",
     "N0  N10 N20 . / . . o / . . . o / . . o"},
    {"ACloudLeftAlonePops",
     "R! R R ~", "N0 N10 N20 -0"},
    {"AClockThatHasRunOutPopsAndLetsGo",
     "R! clock2 . clock1 / . . G",
     "o  o      . N0     / . . v"},
    {"AFireballBlastsTwoRingsButSparesTheHardy",
     "G   G   #   G   G / G   egg  B:creeper  G / G   G   fire! maskB G   / G   G:ice O:rock G",
     "o   F20 o   F20 o / F20 o    o          F20 / F20 F10 F0    o     F20 / F20 F10   F10+   F20"},
    {"ARocketZigzagsUpAndDwellsOnItsLastCell",
     "G G / G / G G / G / G G / G / G G / G / rocket! G",
     "o o / o / R197 o / R135 / R108 v / R81 / R54 v / R27 / R0 v"},
    {"ARocketAtTheWallKeepsToItsColumn",
     "G G / G / G rocket!", "o R54 / o / o R0"},
    {"LightningRunsAlongItsRowPastWhatItCannotPop",
     "G   #  lightning! G   B   / . . . O",
     "L12 o  L0         L11 L12 / . . . v"},
    {"ARainbowFollowsEachColourItTouches",
     "G   R   R   rainbow! G   G   R",
     "o   W20 W10 W0       W10 W20 o"},
    {"ATouchedBoosterGoesOffAndSetsOffTheNext",
     "R! fire G   lightning G   B",
     "N0 F0   F10 L20       L31 L32"},
    {"TheEarlierHitWins",
     "G   G   G   G   / G   G   G   / rocket! fire G   G",
     "F20 F20 F20 o   / F10 F10 F20 / R0      F0   F10 F20"},
    {"ABoxedBoosterOnlyLosesItsBox",
     "R! fire:gift G", "N0 N10+ o"},
    {"ABlastOnALockTakesWhatItControls",
     "G:creeper G G / G G / lightning! B:lock>0,0 .",
     "L11+      o o / o o / L0         L11        ."},
    {"AWideBallHangsByAnyOfItsCells",
     "# = . R! / . G .", "o o . o / . o ."},
    {"AWideBallFallsWhole",
     "R! R R / # =", "N0 N10 N20 / v v"},
};
// clang-format on

class GridRules : public GridTest, public testing::WithParamInterface<Shot> {
protected:
    std::string Fate(const Ref<BaseBallView>& ball, int cell) const {
        if (!ball)
            return ".";
        const bool falls = Contains(logic->ShouldDropBalls(), ball);
        const bool stays = logic->BallAt(cell) == ball;
        // A ball that does not pop must do exactly one of two things, fall or keep its cell; if it
        // does both or neither, the ? makes the comparison fail.
        if (!Contains(logic->ShouldPopBalls(), ball))
            return falls == stays ? "?" : falls ? "v" : "o";
        // The letters are looked up by the number of the damage type, so their order has to follow
        // that enum. A time of 0.1 s prints as 10.
        const char how = "-?NFLRWP"[static_cast<int>(ball->Damage().damageType)];
        return fmt::format("{}{:.0f}{}", how, ball->Damage().damageTime * 100, stays ? "+" : falls ? "+v" : "");
    }
};

TEST_P(GridRules, Hold) {
    const auto replace = [](const std::string& text, const char* pattern, const char* with) {
        return std::regex_replace(text, std::regex(pattern), with);
    };
    const std::string board = replace(GetParam().board, " / ", "\n");
    Build(replace(board, "!", ""));

    // The shot's place is counted from the text before its mark: newlines give the row, spaces in
    // the last line the place. In "R R R G / . R! G" that is one newline and one space, so row 1,
    // place 1.
    const std::string upToShot = replace(board.substr(0, board.find('!')), " +", " ");
    const std::string inRow = replace(upToShot.substr(upToShot.rfind('\n') + 1), "^ ", "");
    const int shot =
        Cell(static_cast<int>(std::ranges::count(upToShot, '\n')), static_cast<int>(std::ranges::count(inRow, ' ')));
    // Taken before Resolve, which empties the cells of balls that pop or fall.
    const BoardLogic::Views before = logic->BallViews();
    Resolve(shot);

    std::string outcome = Fate(before[0], 0);
    // Balls sit on even indices, as a row has an odd number of columns. Four across make 7
    // columns, so the first row is 0, 2, 4, 6 and the next starts at 8, where 8 % 7 = 1 is below 2
    // and brings the row mark.
    for (int cell = 2; cell < std::ssize(before); cell += 2)
        outcome += (cell % logic->Cols() < 2 ? " / " : " ") + Fate(before[cell], cell);
    EXPECT_EQ(outcome, replace(GetParam().outcome, " +", " "));

    // The views must do as the rules said: exactly those that kept a cell are still there.
    PopAndDrop();
    for (int cell = 0; cell < std::ssize(before); cell += 2)
        EXPECT_EQ(before[cell] && before[cell]->GetNode().IsActive(), static_cast<bool>(logic->BallAt(cell))) << cell;
}

INSTANTIATE_TEST_SUITE_P(, GridRules, testing::ValuesIn(kShots), testing::PrintToStringParamName());

class Grid : public GridTest {
protected:
    int Landing(int hitCell, float degrees) const {
        return logic->GetBallIndexAfterShoot(hitCell, Engine::Direction(degrees), {0, 0});
    }
};

TEST_F(Grid, RingsRunClockwiseAndStopAtTheEdges) {
    Build("R R R \n R R \n R R R");
    // Three across make 5 columns, with cells 0, 2, 4, then 6, 8, then 10, 12, 14. The ring around
    // 6 starts at the upper left; the place to its left is outside and is skipped.
    EXPECT_THAT(logic->GetNeighboursByRound(6, 1), ElementsAre(0, 2, 8, 12, 10));
    EXPECT_THAT(logic->GetNeighboursByRound(0, 2), ElementsAre(4, 8, 12, 10));
    EXPECT_THAT(logic->GetNeighboursByRound(12, 1), ElementsAre(6, 8, 14, 10));
    // With the flag set, the ring also takes in 18 and 16, in the row below the last one built.
    EXPECT_THAT(logic->GetNeighboursByRound(12, 1, true), ElementsAre(6, 8, 14, 18, 16, 10));
    EXPECT_THAT(logic->GetNeighboursByRound(6, 0), IsEmpty());
}

TEST_F(Grid, AShotRestsInTheFreeCellThatItsAngleChooses) {
    struct Place {
        int row, place;
    };
    const struct {
        const char* board;
        Place hit;
        // Points from the hit ball towards the cell tried first: around {1, 1}, 10 gives the right
        // neighbour {1, 2}, 45 the upper right {0, 2} and 215 the lower left {2, 1}, in a row that
        // the board does not have yet.
        float degrees;
        Place rest;
    } cases[] = {
        {". . . . \n . R .", {1, 1}, 10, {1, 2}},
        {". . . . \n . R .", {1, 1}, 45, {0, 2}},
        {". . . . \n . R .", {1, 1}, 140, {0, 1}},
        {". . . . \n . R .", {1, 1}, 205, {1, 0}},
        {". . . . \n . R .", {1, 1}, 215, {2, 1}},
        {". . . . \n . R .", {1, 1}, 275, {2, 2}},
        // The second choice is not always the nearest.
        {". . . . \n . R R", {1, 1}, 335, {0, 2}},
        {". . . . \n R R .", {1, 1}, 205, {0, 1}},
        {". . R . \n . R R", {1, 1}, 10, {2, 2}},
        {". R . \n R .", {0, 1}, 250, {0, 0}},
        {". R . \n R .", {0, 1}, 260, {1, 1}},
        {". R . \n . R", {0, 1}, 280, {1, 0}},
        {". R . \n . R", {0, 1}, 290, {0, 2}},
        // Every choice is in the wall or taken: the nearest free neighbour.
        {"R . .", {0, 0}, 240, {1, 0}},
        {". . R", {0, 2}, 300, {1, 1}},
        {". R R \n . R", {0, 1}, 340, {1, 0}},
    };
    for (const auto& [board, hit, degrees, rest] : cases) {
        Build(board);
        EXPECT_EQ(Landing(Cell(hit.row, hit.place), degrees), Cell(rest.row, rest.place)) << board << " @" << degrees;
    }
}

TEST_F(Grid, TheRoofTakesShotsAndAFullNeighbourhoodNone) {
    Build("R . . R R \n R . . R");
    // A roof cell is its column with a minus sign. Five across make 9 columns, so -3 lies between
    // cells 2 and 4, and one degree to either side of straight down decides. -7 lies between 6 and
    // 8, both taken.
    EXPECT_EQ(Landing(-3, 269), Cell(0, 1));
    EXPECT_EQ(Landing(-3, 271), Cell(0, 2));
    EXPECT_EQ(Landing(-1, 200), Cell(0, 1));
    EXPECT_EQ(Landing(-7, 270), BoardLogic::kNoCell);
    EXPECT_EQ(Landing(Cell(0, 4), 270), BoardLogic::kNoCell);
}

TEST_F(Grid, ATurnShrinksTheBoardAndKeepsOnlyVisibleColours) {
    Build("B:ice O G G \n . . R \n . . R R \n . . V");
    // The three reds pop and the V below them falls, which leaves one row of 2 * 4 - 1 = 7
    // indices. Blue is missing from the colours because its ball is still in ice.
    Resolve(Cell(2, 2));
    EXPECT_EQ(logic->Rows(), 1);
    EXPECT_EQ(logic->CellCount(), 7);
    EXPECT_THAT(logic->LevelInfo().colorIndexArray, ElementsAre(BallColor::kOrange, BallColor::kGreen));

    Build("R R R \n . .");
    Resolve(0);
    EXPECT_EQ(logic->LevelInfo().colorIndexArray.size(), 1u) << "the cannon needs a colour";
}

TEST_F(Grid, PopsComeInWavesAndAreScoredByTheCombo) {
    Build("R R r R \n . G .");
    for (int combo = 0; combo < 3; ++combo)
        logic->ScoreHandler().GotCombo();
    logic->LevelInfo().goalPointArray = {100, 350, 351};
    std::vector<std::pair<float, float>> scores;
    float highlight = 0;
    bool isWinning = false;
    logic->onShowHighlightScore.Connect(&*logic, [&](float score, Vec2, float) { highlight = score; });
    logic->onWaitingForWinning.Connect(&*logic, [&] { isWinning = true; });

    Resolve(Cell(0, 1));
    // The win is announced as soon as the outcome is settled, but the target counts as reached
    // only after the balls have gone.
    EXPECT_TRUE(isWinning);
    EXPECT_FALSE(logic->DidReachFinalTarget());

    const double start = Engine::Time::Now();
    logic->onChangeScore.Connect(&*logic,
                                 [&](float total) { scores.emplace_back(Engine::Time::Now() - start, total); });
    PopAndDrop();
    const auto at = [](float time, float total) { return testing::Pair(testing::FloatNear(time, 0.02f), total); };
    // The shot gives 25, the Flumo 250, each further red 25, and the green 25 once it has fallen.
    // The total of 350 passes the first goal and merely meets the second.
    EXPECT_THAT(scores, ElementsAre(at(0, 25), at(0.1f, 275), at(0.1f, 300), at(0.2f, 325), at(2.5f, 350)));
    EXPECT_EQ(highlight, 325);
    EXPECT_EQ(logic->GetCurrentGainedStars(), 1) << "a goal must be passed, not just met";
    EXPECT_TRUE(logic->DidReachFinalTarget());
}

TEST_F(Grid, WavesShorterThanAFrameKeepTheirSchedule) {
    Build("lightning R G B R G B R G B R");
    Resolve(0);
    logic->PopBalls();
    // Lightning reaches its first neighbour after 0.11 s and moves on by 0.01 s a cell, so the
    // tenth is due at 0.2 s. One pop per frame would fall behind that.
    Wait(0.17f);
    EXPECT_FALSE(logic->ShouldPopBalls().empty());
    Wait(0.05f);
    EXPECT_TRUE(logic->ShouldPopBalls().empty()) << "the last ball is due at 0.2 s";
}

TEST_F(Grid, ATargetCountsOnceAndOnlyWhenItLeavesItsCell) {
    const struct {
        const char* board;
        BallType target;
        // A ball over several cells counts once. An iced ball that stays on the board adds
        // nothing, so 3; where it falls as well, 4.
        int counted;
    } cases[] = {
        {"lightning r = =", BallType::QuestFlumo, 1},
        {"R R R \n boss =", BallType::QuestDefeatBall, 1},
        {"R R R G:ice", BallType::ColorBall, 3},
        {"R R R \n G:ice .", BallType::ColorBall, 4},
    };
    for (const auto& [board, target, counted] : cases) {
        SCOPED_TRACE(board);
        const auto level = Level(board);
        level->targetBallType = target;
        // One more than the board can give, so a win announced here is wrong.
        level->targetBallAmount = counted + 1;
        Build(level);
        logic->onWaitingForWinning.Connect(&*logic, [] { ADD_FAILURE() << "announced a win that will not come"; });
        Resolve(0);
        PopAndDrop();
        EXPECT_EQ(logic->GoalHandler().CollectedAmount(), counted);
        EXPECT_EQ(logic->TargetSavedAmount(), counted);
    }
}

TEST_F(Grid, AWinDropsEveryBallOnce) {
    Build("R # = \n G .");
    const BoardLogic::Views balls{At(0, 0), At(0, 1), At(1, 0)};
    logic->HandleWin();
    EXPECT_EQ(logic->ShouldDropBalls(), balls);
    EXPECT_THAT(logic->Balls(), IsEmpty());
}

TEST_F(Grid, ALockOutlivesTheRowsOfItsChildren) {
    Build("R R R:lock>2,0 G G fire \n . . . . G \n B . . . . .");
    // The lower rows go, and with them cell 2,0, which the lock still names. The lock must then
    // pop as the third red all the same.
    Resolve(Cell(1, 4));
    PopAndDrop();
    ASSERT_EQ(logic->Rows(), 1);
    Resolve(0);
    EXPECT_EQ(logic->ShouldPopBalls().size(), 3u);
}

TEST_F(Grid, TheClockFlagDoesNotOutliveItsTurn) {
    Build("R clock1");
    Resolve(0);
    EXPECT_TRUE(logic->CheckIfLostComboByClockBall());
    PopAndDrop();
    EXPECT_FALSE(logic->CheckIfLostComboByClockBall());
}

TEST_F(Grid, OnlyARandomColourUnderIceAdaptsToTheMatch) {
    const auto level = Level("?:ice R R R G:ice");
    level->colorIndexArray = {BallColor::kBlue};
    Build(level);
    // The list has blue alone, so the random ball starts out blue and can be red later only by
    // adapting. The green keeps the colour it was given.
    ASSERT_EQ(At(0, 0)->Subtype(), BallColor::kBlue);
    Resolve(Cell(0, 2));
    PopAndDrop();
    EXPECT_TRUE(At(0, 0)->CompareTo(BallType::ColorBall, BallColor::kRed, ShieldType::None));
    EXPECT_TRUE(At(0, 4)->CompareTo(BallType::ColorBall, BallColor::kGreen, ShieldType::None));
}

TEST_F(Grid, AShotOutsideTheGridIsRefused) {
    Build("R R");
    const Engine::Log::Capture errors;
    // kNoCell is -1, and two balls span 3 indices, which gives the numbers in the message.
    logic->HandleBallsAfterShooting(At(0, 0), BoardLogic::kNoCell);
    EXPECT_TRUE(errors.Contains("Index -1 is out of array 3"));
    EXPECT_EQ(logic->State(), BoardLogicState::IDLE);
}

} // namespace
