/*
 * Launches balls one at a time from a given position to random points, where each one scores and
 * pops. Clean stores the settings and starts DoClean, which spawns the balls with a delay between
 * them. Each flight is a DoShootBall routine of its own, so several balls can be in the air
 * together.
 */
#include "board/cannon/ammo_cleaner.h"

#include "board/cannon/cannon_ammo.h"
#include "board/cannon/cannon_manager.h"
#include "board/flow/game_manager.h"
#include "board/grid/board_logic.h"
#include "board/model/balls_configure.h"
#include "board/settings/game_configures.h"
#include "board/view/base_ball_view.h"
#include "board/view/board_scaler.h"
#include "board/view/board_spawner.h"
#include "core/audio/sound_manager.h"
#include "engine/core/random.h"

namespace {
// The part of the sky in which the balls pop, in cells.
constexpr int kTopRow = 3;
constexpr int kBottomRow = 6;
constexpr int kLastColumn = 20;
} // namespace

void AmmoCleaner::Clean(Vec2 inventoryPos, int amount) {
    const GameConfigures& settings = Zorvik::GameManager::s_Instance()->GetGameConfigures();
    counter = amount;
    // Set before the routine starts, because DoClean sets it back to IDLE at its end; an amount of
    // 0 goes there without a launch.
    m_state = CleanerState::CLEANING;
    m_InventoryPos = inventoryPos;
    m_BallScore = settings.WinBallScore();
    m_BallSpeed = settings.WinBallSpeed();
    StartRoutine(DoClean(amount));
}

Routine AmmoCleaner::DoClean(int amount) {
    using Engine::Random::Range;
    const Ref<Zorvik::GameManager> game = Zorvik::GameManager::s_Instance();
    const BallsConfigure& balls = game->GetBallConfigures();
    const Vec2 topLeft = BoardScaler::Instance().GetBallPosByHexRowColumn(kTopRow, 0);
    const Vec2 bottomRight = BoardScaler::Instance().GetBallPosByHexRowColumn(kBottomRow, kLastColumn);

    for (int i = 0; i < amount; ++i) {
        const BallStats* stats =
            balls.GetBallByType(BallType::ColorBall, Range(0, balls.ColorCount()), ShieldType::None);
        BaseBallView& ball = BoardSpawner::Instance().SpawnBall(*stats, m_InventoryPos, nullptr);
        ball.ConfigureBallInQueue();
        // Lowers the cannon's count with each launch, so the number shown falls one by one.
        // RemoveBalls leaves the queued balls as they are.
        game->Cannon()->Ammo()->RemoveBalls(1);

        // The top row has the larger y, so the lower bound of the height comes from `bottomRight`.
        const Vec2 target{Range(topLeft.x, bottomRight.x), Range(bottomRight.y, topLeft.y)};
        StartRoutine(DoShootBall(ball, target));
        // The last ball is followed by this wait too, so IDLE comes one delay after the last
        // launch.
        co_await Seconds{game->GetGameConfigures().DelayAfterEachShootingCleanAmmo()};
    }
    m_state = CleanerState::IDLE;
}

Routine AmmoCleaner::DoShootBall(Ref<BaseBallView> ballView, Vec2 targetPos) {
    // Shared, because the flight may outlast this routine.
    const auto hasArrived = std::make_shared<bool>(false);
    ballView->MovePath(std::vector<Vec2>{m_InventoryPos, targetPos}, static_cast<float>(m_BallSpeed),
                       [hasArrived] { *hasArrived = true; });
    // Capturing by reference works here because `hasArrived` lives in the routine's frame during
    // the wait.
    co_await Until{[&] { return *hasArrived; }};

    SoundManager::Instance().PlayBallClearPopping();
    BoardSpawner::Instance().Logic().AddScore(static_cast<float>(m_BallScore));
    ballView->Pop(m_BallScore, DamageType::NORMAL_POP, {});
}
