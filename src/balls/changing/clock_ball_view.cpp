/*
 * Counts down from the ball's subtype, one step for each HandleTransform call made while the ball
 * is in the visible zone. The lowered count is shown as text and picks the character's clip and
 * the text colour. HasRunOut only reports the end of the count; the blast itself comes from Pop,
 * which replaces the base pop, despawns the ball and hides the combo.
 */
#include "balls/changing/clock_ball_view.h"

#include "balls/ball_sounds.h"
#include "balls/current_board.h"
#include "board/combo/combo_controller.h"
#include "board/settings/board_constants.h"
#include "board/view/board_scaler.h"
#include "board/view/board_spawner.h"
#include "engine/text/text.h"

namespace {

constexpr int kWarningTurns = 3;
constexpr int kLastTurn = 1;
constexpr float kBlastSeconds = 1;

constexpr Color kCalmColor = Color::Hex(0xFFFFFF);
constexpr Color kWarningColor = Color::Hex(0xFD6A02);
constexpr Color kAlertColor = Color::Hex(0xFF0000);

} // namespace

bool ClockBallView::HasRunOut() const {
    // True at 1, not 0: a clock that starts at 5 has run out after four visible turns.
    return m_timeCount <= kLastTurn;
}

void ClockBallView::ConfigureTexture() {
    ShowQueuedCharacter(LayerOrderContants::OBSTACLE_BALL_IN_BOARD).AnimateIdle();
    ShowTexture();
    SetTimeCount(Subtype());
    ConfigureBallSortingOrder(LayerOrderContants::OBSTACLE_BALL_IN_BOARD, false);
}

void ClockBallView::ConfigureBallSortingOrder(int order, bool isUILayer) {
    ChangingBallView::ConfigureBallSortingOrder(order, isUILayer);
    // One above the character, so that the digits stay in front of it.
    timeCountText->SetSortingOrder(order + 1);
}

void ClockBallView::SetTimeCount(int turns) {
    m_timeCount = turns;
    timeCountText->SetText(std::to_string(turns));
}

void ClockBallView::HandleTransform() {
    if (!BoardScaler::Instance().CheckIfBallIsInVisibleZone(GetNode().Position()))
        return;

    SetTimeCount(m_timeCount - 1);
    BallSounds::Play(BallSounds::kClockTick);
    // Tested on the lowered count: 5 to 4 stays calm, 4 to 3 brings the warning, and 2 to 1 the
    // alert.
    if (m_timeCount > kWarningTurns) {
        character->AnimateIdle();
        timeCountText->SetColor(kCalmColor);
    } else if (m_timeCount > kLastTurn) {
        character->AnimateWarning();
        timeCountText->SetColor(kWarningColor);
    } else {
        character->AnimateAlert();
        timeCountText->SetColor(kAlertColor);
    }
}

void ClockBallView::Pop(int /*score*/, DamageType /*damageType*/, Action /*onFinishPopping*/) {
    BoardSpawner& spawner = BoardSpawner::Instance();
    Node& blast = spawner.SpawnOutsidePool(PrefabManager::ClockBallExplodeParticle, GetNode().Position());
    spawner.DespawnAfterDelay(blast, kBlastSeconds);
    BallSounds::Play(BallSounds::kClockBlast);
    Despawn();
    CurrentBoard().GetComboController()->HideComboByClockBall();
}

float ClockBallView::GetPoppingBallParticleDuration() {
    // The same constant delays the despawn of the blast in Pop, which keeps the two in step.
    return kBlastSeconds;
}
