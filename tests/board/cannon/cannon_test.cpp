/*
 * Plays the cannon through scripted input and direct calls, on boards drawn as text, and checks
 * aim, ammo queue, boosters and score. A shot takes its move at once; the queue then reloads, and
 * "until aiming" in a script waits until the cannon is ready again. Several tests depend on that
 * order, since a swap, a booster or a colour change can arrive while the balls are still moving.
 * Queue takes a snapshot of the slots for later comparison, and ExpectTidyQueue checks what really
 * hangs under the ammo node.
 */
#include "board/cannon/aim_dot.h"
#include "board/cannon/aim_line.h"
#include "board/cannon/cannon_ammo.h"
#include "board/cannon/cannon_display.h"
#include "board/cannon/cannon_manager.h"
#include "board/cannon/cannon_shooting.h"
#include "board/cannon/edge_color_ball_detector.h"
#include "board/grid/board_logic.h"
#include "board/played_level_test.h"
#include "board/view/base_ball_view.h"
#include "engine/render/camera.h"

namespace {

using namespace Zorvik::Cannon;
using testing::ElementsAre;

// No two neighbours are alike, so no first shot pops anything; the Flumo is out of reach.
constexpr char kPatchwork[] = R"(
    r G B R G B R G B R G
     B R G B R G B R G B
    R G B R G B R G B R G
     B R G B R G B R G B
    # # # # # # # # # # #
)";

class CannonTest : public PlayedLevelTest {
protected:
    void OpenWithMoves(int moves) {
        Open(kPatchwork, [moves](LevelData& level) { level.availableBallAmount = moves; });
    }

    static CannonManager& Cannon() { return *Board().Cannon(); }
    static CannonAmmo& Ammo() { return *Board().Ammo(); }
    static AimLine& Line() { return *Cannon().Display()->Aim(); }

    static std::vector<Ref<BaseBallView>> Queue() {
        std::vector<Ref<BaseBallView>> queue;
        for (int slot = 0; slot < Ammo().SlotCount(); ++slot)
            queue.push_back(Ammo().BallInSlot(slot));
        return queue;
    }

    // Nothing hangs about under the ammo but its queue, each ball in its place.
    static void ExpectTidyQueue(int shown) {
        // The count takes in views that no slot refers to, so a ball left behind by a swap or
        // reload is caught.
        EXPECT_EQ(std::ssize(Ammo().GetNode().GetAllInChildren<BaseBallView>()), shown);
        for (int slot = 0; slot < shown; ++slot) {
            const Node& ball = Ammo().BallInSlot(slot)->GetNode();
            EXPECT_LT(Engine::Distance(ball.Position(), Ammo().m_ammoPositions[slot]->Position()), 1e-3f) << slot;
            EXPECT_EQ(ball.LocalScale(), Vec2{1}) << slot;
        }
    }

    // Returns the lowest index that the level's colour list lacks: with 0, 1 and 3 in the list it
    // gives 2.
    static int ColorMissingFromTheBoard() {
        int color = 0;
        while (std::ranges::count(Board().GetLevelData()->colorIndexArray, color) > 0)
            ++color;
        return color;
    }

    static Vec2 PointAt(float degrees) {
        return Camera::Main()->WorldToScreen(Cannon().CannonContainer()->Position() + Engine::Direction(degrees) * 7.f);
    }

    static int ShownDots() {
        return static_cast<int>(std::ranges::count_if(Line().GetNode().GetAllInChildren<AimDot>(), [](Ref<AimDot> dot) {
            // Dots outside the camera's view do not count, even though they still exist as
            // children.
            return Camera::MainView().Contains(dot->GetNode().Position());
        }));
    }
};

TEST_F(CannonTest, FiresOnlyWithinItsArc) {
    OpenWithMoves(20);
    // The limits are 20 and 160 degrees; each is tried half a degree to either side, and -150
    // points downwards.
    for (const auto& [degrees, fires] :
         {std::pair{19.5f, false}, {20.5f, true}, {159.5f, true}, {160.5f, false}, {-150.0f, false}}) {
        const int before = Ammo().BallAmount();
        Playtest::Shoot(driver, degrees);
        EXPECT_EQ(before - Ammo().BallAmount(), fires) << degrees;
        Play("until aiming\nwait 1");
        EXPECT_NEAR(Cannon().CannonContainer()->Rotation(), 0, 1) << degrees;
        ExpectTidyQueue(2);
    }
}

TEST_F(CannonTest, APointerOverTheInterfaceNeitherAimsNorFires) {
    OpenWithMoves(20);
    Play("until button pause\nwait 1");
    const Vec2 pause = driver.FindButton("pause").value().position;

    driver.Press(PointAt(90));
    EXPECT_GT(ShownDots(), 0);
    // Sliding onto the button drops the aim before the release, so the container turns back and no
    // ball is spent.
    driver.Move(pause);
    EXPECT_NEAR(Cannon().CannonContainer()->Rotation(), 0, 0.1f);
    driver.Release();
    EXPECT_EQ(Ammo().BallAmount(), 20);
    EXPECT_EQ(ShownDots(), 0);
}

TEST_F(CannonTest, AReleaseNeverFliesAnAimThatWasGivenUp) {
    OpenWithMoves(20);
    driver.Press(PointAt(110));
    // 190 lies outside the arc, so the aim held at 110 is given up here.
    driver.Move(PointAt(190));
    driver.Release();

    // As when a press, a hold and a release all fall between two traces.
    Cannon().Shooting()->HoldAim(true, 70);
    Cannon().Shooting()->Fire(true, 70);
    // The cell index modulo the columns gives the column. 70 degrees leans to the right, whereas
    // the stale 110 would land in the left half.
    const int column = Cannon().Shooting()->JustShootedBall()->IndexGroup().front() % Board().Logic()->Cols();
    EXPECT_GT(column, Board().Logic()->Cols() / 2);
}

TEST_F(CannonTest, TheShortLineEndsSoonAfterTheWallAndTheLongAimOnlyEverLengthensIt) {
    OpenWithMoves(20);
    driver.Press(PointAt(25));
    const int shortLine = ShownDots();
    EXPECT_THAT(shortLine, testing::AnyOf(8, 9)) << "six units to the wall and three dots beyond";

    // The second use shows that the line is set long, not toggled back.
    for (int use = 0; use < 2; ++use) {
        Level().UseExtendAim();
        driver.Step();
        EXPECT_GT(ShownDots(), 2 * shortLine);
    }
}

TEST_F(CannonTest, SwapsRotateTheQueueUntilOneBallIsLeft) {
    OpenWithMoves(3);
    const auto two = Queue();
    Play("tap swap\nuntil aiming");
    EXPECT_THAT(Queue(), ElementsAre(two[1], two[0]));

    Level().UseSwap3();
    const auto three = Queue();
    Play("tap swap\nuntil aiming\nwait 0.1");
    EXPECT_THAT(Queue(), ElementsAre(three[1], three[2], three[0]));
    ExpectTidyQueue(3);

    // Two of the three moves go, which leaves one ball and nothing to swap it with.
    Play("shoot 70\nuntil aiming\nshoot 110\nuntil aiming");
    const auto last = Queue();
    Play("tap swap\nwait 1");
    EXPECT_EQ(Queue(), last);
    ExpectTidyQueue(1);
}

TEST_F(CannonTest, TheQueueKeepsItsLengthUntilAReloadOrSwapHasEnded) {
    OpenWithMoves(20);
    Play("tap swap\nwait 0.2");
    Level().UseSwap3();
    // The swap is still running after 0.2 s, so the third slot has to wait for its end.
    EXPECT_EQ(Ammo().SlotCount(), 2);
    Play("wait 0.5");
    ExpectTidyQueue(3);

    // As when a ball that takes moves pops during the reload.
    Play("shoot 90");
    driver.RunUntil([] { return Ammo().State() == AmmoState::RELOADING; }, "the reload");
    // The shot left 19 moves: 19 - 18 + 1 = 2. Two balls need just two slots, but the third stays
    // until the reload is over.
    Ammo().RemoveBalls(18);
    Ammo().AddBalls(1);
    EXPECT_EQ(Ammo().SlotCount(), 3);
    Play("until aiming\nwait 0.5");
    EXPECT_EQ(Ammo().SlotCount(), 2);
    ExpectTidyQueue(2);
}

TEST_F(CannonTest, ABoosterFromTheBarIsPaidForOnlyWhenItIsFired) {
    Play("set booster_amount_rainbow 2");
    OpenWithMoves(20);
    const Ref<BaseBallView> ordinary = Ammo().LoadedBall();

    Level().UseBooster(BoosterIndexEnum::Rainbow);
    EXPECT_EQ(Ammo().LoadedBall()->Type(), BallType::BoosterRainbow);
    driver.Step();
    // A second press puts the ordinary ball back, and as nothing was fired the stored amount stays
    // at 2.
    Level().UseBooster(BoosterIndexEnum::Rainbow);
    EXPECT_EQ(Ammo().LoadedBall(), ordinary);
    Play("expect booster_amount_rainbow 2\nwait 0.1");

    Level().UseBooster(BoosterIndexEnum::Rainbow);
    Play("shoot 90");
    // Both ways in are tried, through the level and directly on the ammo, and neither may load a
    // ball into the empty slot.
    Level().UseBooster(BoosterIndexEnum::Rainbow);
    Ammo().UseBooster(BallType::BoosterRainbow);
    EXPECT_FALSE(Ammo().LoadedBall()) << "a press while the shot flies is ignored";
    Play("until aiming\nwait 0.1\nexpect booster_amount_rainbow 1");
    EXPECT_FALSE(Ammo().BackupForInQueueBall());
    ExpectTidyQueue(2);
}

TEST_F(CannonTest, TheLastBoosterCannotBeLoadedTwiceBySwappingItAway) {
    Play("set booster_amount_rainbow 1");
    OpenWithMoves(20);
    Level().UseBooster(BoosterIndexEnum::Rainbow);
    Play("tap swap\nuntil aiming");
    // The one rainbow now waits in the queue and is not yet paid for, so the stored amount alone
    // would still allow another.
    Level().UseBooster(BoosterIndexEnum::Rainbow);
    EXPECT_EQ(Ammo().LoadedBall()->Type(), BallType::ColorBall);
    EXPECT_EQ(Ammo().InQueueBall()->Type(), BallType::BoosterRainbow);
}

TEST_F(CannonTest, ARewardReplacesTheLoadedBallAndAMissingOneChangesNothing) {
    OpenWithMoves(20);
    const auto before = Queue();
    int calls = 0;
    // Without a ball to give, the callback still has to run, or a caller waiting for it would
    // hang.
    Ammo().RewardBoosterByCombo(nullptr, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Queue(), before);
    Play("check aiming");

    Ammo().RewardBoosterByChest(BallType::BoosterFireball, {}, 0, [&] { ++calls; });
    Play("check no aiming\nuntil aiming");
    EXPECT_EQ(calls, 2);
    Ammo().UseBooster(BallType::BoosterRainbow);
    EXPECT_EQ(Ammo().LoadedBall()->Type(), BallType::BoosterFireball) << "a reward cannot be pressed away";
    ExpectTidyQueue(2);
}

TEST_F(CannonTest, ColoursFollowThePresetsAndThenFavourWhatCanBePopped) {
    constexpr char kOnePairInReach[] = R"(
        r G G G G G G G G G G
         B O B O B B O B O B
    )";
    Open(kOnePairInReach, [](LevelData& level) {
        // A preset is the colour's index plus one.
        level.ballColorsInQueue = {BallColor::kRed + 1, BallColor::kGreen + 1};
    });
    const BoardLogic& logic = *Board().Logic();
    EXPECT_EQ(Ammo().LoadedBall()->Subtype(), logic.BallAt(0)->Subtype());
    EXPECT_EQ(Ammo().InQueueBall()->Subtype(), logic.BallAt(2)->Subtype());

    // A row of 11 balls takes 2 * 11 - 1 = 21 indices and balls sit two apart, so Cols() + 9 is
    // the fifth ball of the second row, the left one of the blue pair.
    const int paired = logic.BallAt(logic.Cols() + 9)->Subtype();
    ASSERT_THAT(Cannon().GetNode().Get<EdgeColorBallDetector>()->Scan(), ElementsAre(paired));
    std::map<int, int> draws;
    for (int i = 0; i < 5000; ++i)
        ++draws[Ammo().GetRandomColorBall()];
    EXPECT_EQ(draws.size(), 4u);
    // The paired colour has two shares and each other colour one: 5000 / 5 = 1000, and 2000 for
    // the pair. The slack of 150 covers chance.
    for (const auto& [color, count] : draws)
        EXPECT_NEAR(count, color == paired ? 2000 : 1000, 150);
}

TEST_F(CannonTest, AColourThatLeavesTheBoardLeavesTheQueue) {
    constexpr char kTwoReds[] = R"(
        b B B B B B B B B B B
         . . . . R R . . . .
    )";
    Open(kTwoReds, [](LevelData& level) { level.ballColorsInQueue.assign(3, BallColor::kRed + 1); });
    // The shot pops both reds, so the two preset reds still queued must turn blue, the one colour
    // left.
    Play("shoot 90\nuntil aiming\nwait 0.3");
    for (const Ref<BaseBallView>& ball : Queue())
        EXPECT_EQ(ball->Subtype(), Board().Logic()->BallAt(0)->Subtype());
    ExpectTidyQueue(2);
}

TEST_F(CannonTest, AShotAtABallWithNoFreeNeighbourIsAMiss) {
    OpenWithMoves(20);
    // With the lower rows let through, the ray ends on a ball that is walled in on every side.
    BoardLogic& logic = *Board().Logic();
    const BoardLogic::Views balls = logic.Balls();
    // Indices below 2 * Cols() are the top two rows; those keep their colliders.
    for (const Ref<BaseBallView>& ball : balls)
        ball->EnableCollider(ball->IndexGroup().at(0) < 2 * logic.Cols());

    Play("shoot 88");
    EXPECT_FALSE(Cannon().Shooting()->HittedValidBall());
    Play("until aiming\nwait 2");
    EXPECT_EQ(logic.Balls(), balls);
    EXPECT_EQ(Ammo().BallAmount(), 19);
    ExpectTidyQueue(2);
}

TEST_F(CannonTest, EveryLeftoverBallScores) {
    OpenWithMoves(5);
    bool isDone = false;
    Cannon().CleanAmmo([&] { isDone = true; });
    // The first ball goes at once and the other four follow in time; the callback has to wait for
    // them.
    EXPECT_EQ(Ammo().BallAmount(), 4);
    EXPECT_FALSE(isDone);
    Play("wait 2");
    EXPECT_TRUE(isDone);
    EXPECT_EQ(Ammo().BallAmount(), 0);
    EXPECT_EQ(Board().Logic()->ScoreHandler().CurrentScore(), 5 * 50);
}

TEST_F(CannonTest, AColourThatLeavesDuringAReloadIsReplacedOnceTheBallsHaveArrived) {
    OpenWithMoves(2);
    Play("shoot 90");
    driver.RunUntil([] { return Ammo().State() == AmmoState::RELOADING; }, "the reload");
    Play("wait 0.2");
    // The list now holds one colour that the board's list lacked, so both queued balls are out of
    // date while the reload is still running.
    Board().GetLevelData()->colorIndexArray = {ColorMissingFromTheBoard()};
    Ammo().HandleValidColorBallInQueue();
    Play("until aiming\nwait 0.5");
    for (const Ref<BaseBallView>& ball : Queue())
        EXPECT_THAT(Board().GetLevelData()->colorIndexArray, ElementsAre(ball->Subtype()));
    // With one move left, the new ball in the basket stays out of sight.
    ExpectTidyQueue(1);
}

TEST_F(CannonTest, AimingDuringAReloadShowsTheLineOnceTheBallIsIn) {
    OpenWithMoves(20);
    Ammo().LoadedBall()->Despawn();
    Ammo().SetLoadedBall(nullptr);
    Ammo().Reload();
    driver.Press(PointAt(60));
    EXPECT_EQ(ShownDots(), 0);
    Play("wait 0.5");
    EXPECT_GT(ShownDots(), 0);
}

} // namespace
