/*
 * Checks how the board looks and moves: its scaling to the screen, the colliders that rays meet,
 * the flights and sways of balls, their shields, and the markers that preview a booster. The
 * scaler tests make a world for each case and initialize the shared scaler in it. The other tests
 * build a grid from a text board, act on it, let time pass by steps or waits, and then compare
 * positions, sprites and colliders. Cells are numbered in half-ball columns, so neighbours in a
 * row differ by 2.
 */
#include "balls/shield_animations.h"
#include "board/grid_test.h"
#include "board/view/ball_colliders.h"
#include "board/view/booster_range_controller.h"
#include "core/tag_manager.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"

using Engine::Physics::Raycast;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vec2 kUp{0, 1};

TEST(BoardScaler, FitsTheBoardToAnyScreen) {
    const struct {
        Vec2 screen;
        Vec2 board;
        float focusOffset;
    } cases[] = {
        {{720, 1280}, {16.0875f, 28.6f}, 0},
        {{720, 1600}, {12.87f, 22.88f}, 0},
        {{960, 1280}, {16.0875f, 28.6f}, 90},
    };
    for (const auto& [screen, board, focusOffset] : cases) {
        const Engine::World world({.screenSize = screen});
        BoardScaler& scaler = BoardScaler::Instance();
        scaler.Initialize(9);
        const float radius = board.x / 18;
        EXPECT_THAT(Vec2(scaler.BoardWidth(), scaler.BoardHeight()), IsNear(board.x, board.y));
        EXPECT_NEAR(scaler.FocusOffsetX(), focusOffset, 0.01f);
        EXPECT_NEAR(scaler.GetPosXByHexCol(16), board.x / 2 - radius, 0.001f);
        // Nine balls in a row make 17 half-ball columns, so index 18 is row 1, column 1. That cell
        // touches cell 0, which puts their centres two radii apart.
        EXPECT_NEAR(Engine::Distance(scaler.GetBallPosByHexIndex(0), scaler.GetBallPosByHexIndex(18)), 2 * radius,
                    0.001f);
        EXPECT_EQ(scaler.CannonRowPosInMap(), 14);
    }
}

// The row positions follow the width of the board, but a narrow board would have its cannon below the screen. A ball a
// row leaves no room for it but below.
TEST(BoardScaler, KeepsTheCannonOnTheBoard) {
    const struct {
        // The resting row is one less than the balls in a row. From 7 balls up the cannon sits 6
        // rows below it, as in 8 + 6 = 14 for 9 balls; narrower boards bring it closer, down to 2
        // rows for 3 balls. The drop row is the one above the cannon.
        int ballsInARow, restingRow, cannonRow, dropGroundRow;
    } cases[] = {{11, 10, 16, 15}, {13, 12, 18, 17}, {9, 8, 14, 13}, {7, 6, 12, 11},
                 {6, 5, 10, 9},    {4, 3, 6, 5},     {3, 2, 4, 3},   {1, 0, 6, 5}};
    for (const auto& [ballsInARow, restingRow, cannonRow, dropGroundRow] : cases) {
        const Engine::World world({.screenSize = {720, 1280}});
        BoardScaler& scaler = BoardScaler::Instance();
        scaler.Initialize(ballsInARow);
        SCOPED_TRACE(ballsInARow);
        EXPECT_EQ(scaler.RowAppearInScreen(), restingRow);
        EXPECT_EQ(scaler.CannonRowPosInMap(), cannonRow);
        EXPECT_EQ(scaler.DropGroundRowPosInMap(), dropGroundRow);
        EXPECT_NEAR(scaler.GetGroundPositionY() - scaler.GetCannonPositionY(), -3 * scaler.GetRowHeight(), 0.001f);
        if (ballsInARow > 1) {
            // At least one and a half rows must remain between the cannon and the bottom edge of
            // the board.
            EXPECT_GE(scaler.GetCannonPositionY() - 1.5f * scaler.GetRowHeight(), -scaler.BoardHeight() / 2);
        }
    }
}

class BoardView : public GridTest {
protected:
    static Vec2 CenterOf(int cell) { return BoardScaler::Instance().GetBallPosByHexIndex(cell); }
    // Starts 6 units below the cell and 0.01 to the right of its centre. The small offset decides
    // the landing cell when a ray meets a ball from straight below: it is the one to the lower
    // right.
    static Engine::RaycastHit CastUpAt(int cell) { return Raycast(CenterOf(cell) + Vec2{0.01f, -6}, kUp); }

    // Cells come in ascending order, and one with two active markers is listed twice, so a doubled
    // marker fails the comparisons. The search goes one row beyond the grid, because a booster may
    // land below the last row. Markers must sit exactly on a cell's centre to be found.
    std::vector<int> MarkedCells(const BoosterRangeController& preview) const {
        std::vector<int> cells;
        for (int cell = 0; cell < logic->CellCount() + logic->Cols(); cell += 2)
            for (const Ref<Node>& marker : preview.highlightBalls)
                if (marker->IsActive() && marker->LocalPosition() == CenterOf(cell))
                    cells.push_back(cell);
        return cells;
    }
};

TEST_F(BoardView, RaysMeetBallsDrumsTheRoofAndTheWalls) {
    Build("R . . # = . drum2 . . . .");
    EXPECT_EQ(CastUpAt(0).GetNode().Get<BallCollider>()->RootBallView(), At(0, 0));
    EXPECT_EQ(CastUpAt(8).GetNode().Get<BallCollider>()->BallIndex(), 8);
    EXPECT_THAT(At(0, 4)->GetNode().Position(), IsNear(CenterOf(7).x, CenterOf(7).y)) << "between its two cells";
    EXPECT_EQ(CastUpAt(12).Tag(), TagManager::BLOCK_COLLIDER);
    // A negative index stands for the roof. After the ball in cell 0 pops, the ray there meets -1,
    // which cannot be mistaken for a ball's index as 0 could.
    EXPECT_EQ(CastUpAt(17).GetNode().Get<BallCollider>()->BallIndex(), -17);
    EXPECT_NEAR(Raycast({0, 0}, {1, 0}).point.x, CenterOf(20).x, 0.001f) << "a ball's centre turns at the last column";
    EXPECT_EQ(Raycast({0, 0}, -kUp).Tag(), TagManager::GROUND);

    At(0, 0)->Pop(0, DamageType::NORMAL_POP, {});
    EXPECT_EQ(CastUpAt(0).GetNode().Get<BallCollider>()->BallIndex(), -1) << "a popping ball is out of the way";
}

TEST_F(BoardView, AFlightTouchesEveryWayPointAndTellsWhatItBouncedOff) {
    Build("R drum2");
    BaseBallView& ball = *At(0, 0);
    const Ref<PlainBallView> drum = At(0, 1).As<PlainBallView>();
    ball.GetNode().SetPosition({0, 0});
    bool hasArrived = false;
    // The second way point names the drum's collider, and that is what gives the drum its one
    // touch. The last leg is only 0.01 long, yet the ball spends a step on each point instead of
    // running past the bounce, and the callback comes one step after the final point.
    ball.MovePath({{{0, 0}, {}}, {{0, 1.4f}, drum->Colliders()[0]->GetNode()}, {{0.01f, 1.4f}, {}}}, 30,
                  [&] { hasArrived = true; });

    Step(2);
    EXPECT_THAT(ball.GetNode().Position(), IsNear(0, 1.4f));
    EXPECT_EQ(drum->touches, 1);
    Step();
    EXPECT_THAT(ball.GetNode().Position(), IsNear(0.01f, 1.4f));
    EXPECT_FALSE(hasArrived);
    Step();
    EXPECT_TRUE(hasArrived);

    hasArrived = false;
    ball.GetNode().SetPosition({0, 0});
    // The path is 3 + 1 = 4 units long and the speed is 4, so it takes one second: halfway
    // through, the ball has climbed 2 units.
    ball.TweenPath({{0, 3}, {1, 3}}, 4, [&] { hasArrived = true; });
    Wait(0.5f);
    EXPECT_NEAR(ball.GetNode().Position().y, 2, 0.1f);
    Wait(0.6f);
    EXPECT_THAT(ball.GetNode().Position(), IsNear(1, 3));
    EXPECT_TRUE(hasArrived);
}

TEST_F(BoardView, OverlappingSwaysEndAtRestAndLetGoOfWhatLeftTheBall) {
    Build("R");
    BaseBallView& ball = *At(0, 0);
    Node& picture = ball.ballSprite->GetNode();
    ball.SwayTo(ball.PositionInBoard() + Vec2{-1, 0}, 3);
    Step(3);
    EXPECT_LT(picture.LocalPosition().x, -0.05f);
    // Only the picture sways. The colliders stay in place, so aiming is not disturbed.
    EXPECT_THAT(ball.collidersContainer->LocalPosition(), IsNear(0, 0));

    // The shield leaves the ball while the first sway is still running. Neither that sway nor the
    // next may move it from its new place, and the picture must still return to zero after both.
    Node& leaver = ball.shieldSprite->GetNode().SetParent({}).SetPosition({3, 4});
    ball.SwayFrom(ball.PositionInBoard() + kUp, 3);
    Step(3);
    EXPECT_LT(picture.LocalPosition().y, -0.02f);
    Wait(2.1f);
    EXPECT_THAT(picture.LocalPosition(), IsNear(0, 0));
    EXPECT_THAT(leaver.Position(), IsNear(3, 4));
}

TEST_F(BoardView, AShotIsDrawnIntoAPricklyUnlessThatHasFallen) {
    Build("R *");
    const Ref<BaseBallView> eaten = At(0, 0);
    Resolve(0);
    PopAndDrop();
    EXPECT_EQ(At(0, 1).As<PlainBallView>()->attacks, 1);
    EXPECT_THAT(eaten->GetNode().Position(), IsNear(CenterOf(2).x, CenterOf(2).y));

    // Here the prickly hangs from the shot alone and falls when the shot goes, so the shot
    // vanishes in its own cell and is not drawn anywhere.
    Build("R . \n *");
    const Ref<BaseBallView> spared = At(0, 0);
    Resolve(0);
    PopAndDrop();
    EXPECT_FALSE(spared->GetNode().IsActive());
    EXPECT_THAT(spared->GetNode().Position(), IsNear(CenterOf(0).x, CenterOf(0).y));
}

TEST_F(BoardView, BrokenShieldsShowTheirBallAndLeaveNothingBehind) {
    // Capturing starts before the board is built, so errors from making the shields count as well
    // as those from breaking them.
    const Engine::Log::Capture errors;
    Build("G:creeperL O:rock R R R:lock>0,0 B:ice \n . . . V:creeper .");
    EXPECT_FALSE(At(0, 5)->ballSprite->GetSprite()) << "ice hides the colour";
    EXPECT_EQ(At(0, 0)->GetNode().GetInChildren<CreeperAnimation>()->GetNode().LocalRotation(), -60);

    Resolve(Cell(0, 2));
    PopAndDrop();
    // Seven balls were built and three must remain. Without this check the loop below would pass
    // on an empty board.
    ASSERT_EQ(logic->Balls().size(), 3u);
    for (const Ref<BaseBallView>& ball : logic->Balls()) {
        EXPECT_EQ(ball->Shield(), ShieldType::None);
        EXPECT_EQ(ball->ballSprite->GetSprite(), Sprite::Load(ball->Stats().Texture()));
        EXPECT_FALSE(ball->shieldSprite->GetSprite());
    }
    EXPECT_FALSE(Node::FindComponent<BaseCharacterAnimation>());
    EXPECT_THAT(errors.Lines(), IsEmpty());
}

TEST_F(BoardView, ThePreviewMarksWhatABoosterWouldReach) {
    Build("R R R G G . . . . . . \n R R R G G . . . . . \n R R . G G . . . . . . \n R . . G G . . . . . \n "
          "R . . . G . . . . . .");
    auto& preview = Node::Create("Preview").Add<BoosterRangeController>();
    preview.Configure();
    // Cell (2, 2) is empty, and a ray to the upper left from it meets the ball in cell (1, 1). The
    // booster would therefore come to rest in (2, 2).
    const Engine::RaycastHit hit = Raycast(CenterOf(Cell(2, 2)), Engine::Direction(120));

    preview.Show(BallType::BoosterFireball, {}, hit);
    // The fireball reaches the landing cell, the 6 around it and the 12 around those, empty cells
    // included: 1 + 6 + 12 = 19.
    EXPECT_EQ(MarkedCells(preview).size(), 19u) << "more than were made beforehand";
    preview.Hide();
    EXPECT_THAT(MarkedCells(preview), IsEmpty());
    preview.Show(BallType::BoosterLongAim, {}, hit);
    EXPECT_THAT(MarkedCells(preview), ElementsAre(Cell(2, 2)));

    // The reference does not keep the marker alive: it turns false once the preview has destroyed
    // its nodes.
    const Ref<Node> marker = preview.highlightBalls[0];
    preview.HandleDestroy();
    Step();
    EXPECT_FALSE(marker);
}

TEST_F(BoardView, TheRainbowsPreviewLeavesNoTrace) {
    const auto level = Level("G R R ?:ice . . . . . . .");
    // Violet is the only colour on offer, so the `?` ball has to be violet, and a preview that
    // recoloured it would be noticed.
    level->colorIndexArray = {BallColor::kViolet};
    Build(level);
    const BallStats& stats = *BallsConfigure::Shipped().GetBallByType(BallType::BoosterRainbow, 0, ShieldType::None);
    BaseBallView& rainbow = spawner->SpawnBall(stats, {}, {});
    auto& preview = Node::Create("Preview").Add<BoosterRangeController>();

    // The second round would show anything that the first left behind. The landing cell (1, 1)
    // lies in a row that the grid does not have, so the row and cell counts afterwards prove that
    // the preview did not leave the grid enlarged.
    for (int aim = 0; aim < 2; ++aim) {
        preview.Show(BallType::BoosterRainbow, rainbow, CastUpAt(Cell(0, 1)));
        EXPECT_THAT(MarkedCells(preview), ElementsAre(2, 4, 6, Cell(1, 1)));
        preview.Hide();
    }
    EXPECT_EQ(logic->Rows(), 1);
    EXPECT_EQ(logic->CellCount(), 21);
    EXPECT_EQ(At(0, 3)->Subtype(), BallColor::kViolet);
    EXPECT_FALSE(rainbow.Damage().IsHit());
    for (const Ref<BaseBallView>& ball : logic->Balls())
        EXPECT_FALSE(ball->Damage().IsHit());
}

} // namespace
