/*
 * Hatches one coloured ball per HandleTransform call if the egg is still in the grid, is low
 * enough on the board and has a free cell within reach. SpawnBall puts the new ball into the grid
 * at once; the routine then moves its view from the egg to that cell. The routine holds the turn
 * from its first step to its last, and SpawnState reports this.
 */
#include "balls/changing/egg_ball_view.h"

#include "balls/ball_sounds.h"
#include "balls/current_board.h"
#include "board/cannon/cannon_ammo.h"
#include "board/grid/board_logic.h"
#include "board/model/balls_configure.h"
#include "board/view/ball_colliders.h"
#include "board/view/board_scaler.h"
#include "board/view/board_spawner.h"
#include "engine/core/log.h"

namespace {

constexpr int kEggOrder = 80;
constexpr float kOpenSeconds = 0.2f;
constexpr float kHatchSeconds = 0.6f;

} // namespace

void EggBallView::ConfigureEvents() {
    m_Logic = BoardSpawner::Instance().Logic();
}

void EggBallView::ConfigureTexture() {
    ShowQueuedCharacter(kEggOrder).AnimateIdle();
}

void EggBallView::ConfigureBallInBoard() {
    ConfigureBallSortingOrder(kEggOrder, false);
}

void EggBallView::HandleTransform() {
    const int eggCell = IndexGroup().at(0);
    if (!m_Logic->BallAt(eggCell)) {
        Engine::Log::Debug("Ball: {} has removed", GetNode().Name());
        return;
    }
    const BoardScaler& scaler = BoardScaler::Instance();
    // With 20 rows and a minimum of 12, an egg in row 8 hatches (12 is not above 12) and one in
    // row 7 does not (13 is).
    if (m_Logic->Rows() - scaler.GetRowByHexIndex(eggCell) > scaler.MinRowAppearInScreen())
        return;
    if (const std::optional<int> cell = FindFreeCell(eggCell))
        AnimateSpawnBall(*cell);
}

std::optional<int> EggBallView::FindFreeCell(int eggCell) const {
    // Rings are searched from the inside out, so a nearer ring wins. If all are full the result is
    // nullopt, and the turn is not held.
    for (int ring = 1; ring <= RoundLevelLimit; ++ring)
        for (const int cell : m_Logic->GetNeighboursByRound(eggCell, ring, true))
            if (!m_Logic->BallAt(cell))
                return cell;
    return std::nullopt;
}

BaseBallView& EggBallView::SpawnBall(int ballIndex) {
    const int color = CurrentBoard().Ammo()->GetRandomColorBall();
    const BallStats& stats = *BallsConfigure::Shipped().GetBallByType(BallType::ColorBall, color, ShieldType::None);
    const Vec2 place = BoardScaler::Instance().GetBallPosByHexIndex(ballIndex);

    BoardSpawner& spawner = BoardSpawner::Instance();
    BaseBallView& ball = spawner.SpawnBall(stats, spawner.ballContainer->ToWorld(place), spawner.ballContainer);
    ball.SetPositionInBoard(place);
    BallCollider& collider = spawner.SpawnBallCollider();
    ball.AddCollider(collider, ballIndex);
    collider.GetNode().SetLocalPosition({});

    // The row must exist before at() is called below: with 110 cells, index 110 is one past the
    // end.
    if (ballIndex >= m_Logic->CellCount())
        m_Logic->AddRows(1);
    m_Logic->BallViews().at(ballIndex) = ball;
    return ball;
}

Routine EggBallView::DoAnimateSpawnBall(int ballIndex) {
    const Action endTransform = BeginTransform();
    const Ref<BaseBallView> ball = SpawnBall(ballIndex);
    // Overrides the final place that SpawnBall gave the view. PositionInBoard still holds that
    // place, as the target of the move below.
    ball->GetNode().SetLocalScale(0).SetLocalPosition(GetNode().LocalPosition());
    ball->ConfigureBallSortingOrder(kEggOrder + 1, false);
    character->AnimateSpawn();
    BallSounds::Play(BallSounds::kHatch);
    co_await Seconds{kOpenSeconds};

    ball->DoScale({1, 1}, kHatchSeconds);
    // Only the move is awaited. The scaling runs beside it for the same 0.6 s, so a hatch takes
    // about 0.8 s in all.
    co_await Tween::LocalMove(ball->GetNode(), ball->PositionInBoard(), kHatchSeconds);
    ball->ConfigureBallInBoard();
    endTransform();
}
