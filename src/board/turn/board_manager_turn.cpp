// One turn: a shot and all that follows from it.
#include "board/turn/board_manager.h"

#include "board/cannon/cannon_ammo.h"
#include "board/cannon/cannon_manager.h"
#include "board/combo/combo_controller.h"
#include "board/flow/game_manager.h"
#include "board/grid/board_logic.h"
#include "board/settings/game_configures.h"
#include "board/stage/camera_mover.h"
#include "board/view/base_ball_view.h"
#include "board/view/board_scaler.h"
#include "board/view/board_spawner.h"
#include "characters/main_character.h"
#include "engine/core/log.h"
#include "level_ui/bars/gui_booster_bar.h"
#include "level_ui/board_gui_manager.h"
#include "ui/global/global_ui_manager.h"
#include "ui/global/pause_menu.h"

#include <algorithm>

namespace Zorvik::Board {

namespace {
namespace Log = Engine::Log;

// The least time for each wait in PopAndDropBalls, which therefore pauses briefly even when
// nothing pops or falls.
constexpr float kShortestPause = 0.1f;
constexpr float kPauseForFallingBalls = 1;
// Loose balls burst this far above the board's bottom bound, which is on the grass.
constexpr float kDropHeight = 4;

void AllowPauseMenu(bool allowed) {
    GlobalUIManager::Instance().pauseMenu->SetCanUseMenu(allowed);
}
} // namespace

void BoardManager::HoldAim() {
    m_MainCharacter->OnAiming();
}

// Takes the result of a shot and updates the board at once. The pops and drops that follow are
// left to the turn routine, which is waiting for m_HasFired.
void BoardManager::Fire(Ref<BaseBallView> hasJustShootedBallView, bool hittedValidBall) {
    // A ball that misses goes back to the pool when it lands, before the turn could use it.
    m_HasJustShootedBallView = hittedValidBall ? hasJustShootedBallView : nullptr;
    m_MainCharacter->OnFired();
    // A chosen booster is settled only here, when the shot is fired, and the bar is then redrawn.
    Inventory().ConfirmUsingBooster();
    m_display->UpdateBoosters();

    if (const Ref<BaseBallView> ball = m_HasJustShootedBallView) {
        const int cell = ball->IndexGroup().at(0);
        // Valid cells run from 0 to CellCount() - 1. With 110 cells, a ball landing in cell 110
        // needs the new row before HandleBallsAfterShooting can place it.
        if (cell >= m_logic->CellCount())
            m_logic->AddRows(1);
        if (!m_scaler->CheckIfBallIsInVisibleZone(cell))
            m_CameraMover->MoveOnFocusArea(ball->GetNode().Position());
        m_logic->HandleBallsAfterShooting(ball, cell);
    }
    // Set after the board has been handed the ball, so DoAiming does not go on before that.
    m_HasFired = true;
    // The menu stays locked until DoAiming opens it for the next shot.
    AllowPauseMenu(false);
}

Routine BoardManager::DoAiming() {
    Log::Debug("==> Handle Aiming");
    AllowPauseMenu(true);
    Log::Debug("* Waiting Fire");
    while (!m_HasFired)
        co_await NextFrame{};

    Log::Debug("* Waiting Hitted Target + Board processing");
    // Both must be over: the flight of the ball and the board's own processing. Before that,
    // ShouldPopBalls may not be final.
    while (!m_HittedTheTarget || m_logic->State() == BoardLogicState::PROCESSING)
        co_await NextFrame{};
    // The joining effect is for a ball that stuck without popping anything. A miss has no ball
    // here.
    if (m_HasJustShootedBallView && m_logic->ShouldPopBalls().empty())
        m_HasJustShootedBallView->ShowBallJoinEffect();

    co_await NextFrame{};
    GoTo(BoardState::Popping);
}

// The order matters: the camera shows the target, balls pop and drop, the camera returns and the
// combo ends. Only then are the balls' properties reset, since the earlier steps still read them.
Routine BoardManager::DoPopping() {
    Log::Debug("==> Handle Popping");
    m_cannon->Reload();
    m_comboController->HandleTurn();
    if (m_logic->ShouldPopBalls().empty())
        m_MainCharacter->OnFailedShooting();
    else
        m_MainCharacter->OnPoppingBall();
    if (m_HasJustShootedBallView)
        m_logic->SwayBalls(m_HasJustShootedBallView->PositionInBoard());

    co_await MoveCameraToTargetBall();
    co_await PopAndDropBalls();
    co_await MoveCameraBack();
    co_await WaitForCompletingCombo();

    m_logic->ResetBallPropertiesInBoard();
    co_await NextFrame{};
    GoTo(BoardState::Moving, BoardState::ItemsTransforming);
}

Routine BoardManager::MoveCameraToTargetBall() {
    Log::Debug("==> Handle Move Camera To Target Ball");
    // The empty test is also what makes the minimum below valid, as an empty range has none.
    if (const BoardLogic::Views& popping = m_logic->ShouldPopBalls(); !popping.empty()) {
        const auto firstCell = [](const Ref<BaseBallView>& ball) { return ball->IndexGroup().at(0); };
        // The lowest cell index stands for the highest ball: of first cells 42, 17 and 30, the
        // camera takes 17.
        const Vec2 highest = std::ranges::min(popping, {}, firstCell)->GetNode().Position();
        if (!m_scaler->CheckIfBallIsInVisibleZone(highest))
            m_CameraMover->MoveOnFocusArea(highest);
    }
    // Waits one frame, not for the camera to arrive, so popping can begin while it still moves.
    // MoveCameraBack does the waiting.
    co_await NextFrame{};
}

Routine BoardManager::PopAndDropBalls() {
    Log::Debug("==> Handle Pop And Drop Balls");
    float lastHit = kShortestPause;
    float lastEffectEnd = kShortestPause;
    // The slowest ball sets both times. With hits at 0.2 and 0.5 and effects of 0.4 and 0.9, the
    // drop starts after 0.5 seconds. The second wait is then 0.9, or 1 if balls fall.
    for (const Ref<BaseBallView>& ball : m_logic->ShouldPopBalls()) {
        lastHit = std::max(lastHit, ball->Damage().damageTime);
        lastEffectEnd = std::max(lastEffectEnd, ball->Damage().damageExplodingDuration);
    }
    m_logic->PopBalls();
    co_await Seconds{lastHit};

    // Asked before DropBalls, while the list still tells whether anything is about to fall.
    const float fallPause = m_logic->ShouldDropBalls().empty() ? kShortestPause : kPauseForFallingBalls;
    DropBalls();
    co_await Seconds{std::max(lastEffectEnd, fallPause)};
}

void BoardManager::DropBalls() {
    // With the bottom bound at y = -10, balls burst at y = -6. HandleWin uses the same drop.
    m_logic->DropBalls(m_spawner->bottomBounding->Position().y + kDropHeight,
                       m_GameManager->GetGameConfigures().WaitForDroppingDuration());
}

Routine BoardManager::MoveCameraBack() {
    using enum CameraMover::MovingState;
    Log::Debug("==> Handle Move Camera Back");
    // The camera is sent back only once it has arrived. If it never left, all three tests fail and
    // the routine ends without waiting.
    while (m_CameraMover->State() == MOVING_ON_FOCUS_AREA)
        co_await NextFrame{};
    if (m_CameraMover->State() == IDLE_FOCUS_AREA)
        m_CameraMover->MoveBack();
    while (m_CameraMover->State() == MOVING_BACK)
        co_await NextFrame{};
}

Routine BoardManager::WaitForCompletingCombo() {
    Log::Debug("==> Handle Wait For Completing Combo");
    while (m_comboController->ComboState() != ComboController::State::IDLE)
        co_await NextFrame{};
}

Routine BoardManager::DoItemsTransforming() {
    // Colours are scanned a frame before the queue is checked for balls whose colour is still
    // valid.
    m_cannon->ScanColor();
    co_await NextFrame{};
    m_ammo->HandleValidColorBallInQueue();
    co_await NextFrame{};
    if (!m_logic->transformableBalls.empty())
        co_await TriggerAllTransformableBalls();
    GoTo(BoardState::WaitingForNextTurn);
}

Routine BoardManager::TriggerAllTransformableBalls() {
    // A copy, because a ball that hatches others has the grid rebuild its list.
    const std::vector<Ref<ITransformEndOfTurn>> balls = m_logic->transformableBalls;
    for (const auto& ball : balls)
        if (ball)
            ball->HandleTransform();
    // All transformations are started before any is waited for, so they overlap: 1 and 2 seconds
    // take about 2, not 3. An empty reference does not hold up the loop.
    while (std::ranges::any_of(balls, [](const auto& ball) { return ball && ball->IsTransforming(); }))
        co_await NextFrame{};
    co_await NextFrame{};
}

Routine BoardManager::DoWaitingForNextTurn() {
    Log::Debug("==> Handle Waiting For Next Turn");
    if (m_HasPoppedDeathBubble)
        co_await WaitingDeathBubble();

    // A declined death ball loses even the shot that reached the target; the last ball may still win.
    if (m_LoseByDeathBubble) {
        co_await HandleLose();
    } else if (m_logic->DidReachFinalTarget()) {
        co_await HandleWin();
    } else {
        if (m_ammo->BallAmount() <= 0)
            co_await HandleOutOfMove();
        // Counted again because the offer may have refilled the ammo: 0 balls plus 5 bought goes
        // back to Aiming, while a refusal leaves 0 and loses.
        if (m_ammo->BallAmount() > 0)
            GoTo(BoardState::Aiming);
        else
            co_await HandleLose();
    }
    ResetProperties();
    m_cannon->Reset();
}

Routine BoardManager::HandleWin() {
    Log::Debug("==> Handle Win");
    m_MainCharacter->OnWinning();
    m_logic->HandleWin();
    DropBalls();
    // The same duration that DropBalls was given, so the balls have their time to fall before the
    // level is declared won.
    co_await Seconds{m_GameManager->GetGameConfigures().WaitForDroppingDuration()};
    m_ammo->HideAllBalls();
    m_GameManager->Win();
    co_await NextFrame{};
}

// Reached from the end of a turn and from DoShowQuitPopup, so it locks the menu itself instead of
// relying on Fire having done so.
Routine BoardManager::HandleLose() {
    Log::Debug("==> Handle Lose");
    m_MainCharacter->OnLosing();
    AllowPauseMenu(false);
    // The bar takes no booster any more.
    m_display->boosterBar->SetReady(false);
    m_GameManager->Lose();
    co_await NextFrame{};
}

} // namespace Zorvik::Board
