/*
 * Plays the creature's flight as one routine and changes the combo when it lands. While it runs,
 * m_state is PROCESSING, which turns other creatures away, and touch is off; both are restored at
 * the end.
 */
#include "balls/combo/magic_combo_controller.h"

#include "balls/ball_sounds.h"
#include "balls/combo/magic_ball_animation.h"
#include "board/cannon/touch_manager.h"
#include "board/combo/combo_controller.h"
#include "board/view/board_spawner.h"

namespace {

constexpr int kFlightOrder = 2;
constexpr float kFlightScale = 2;
constexpr float kGrowSeconds = 0.5f;
constexpr float kTakeOffAfterSeconds = 1.5f;
constexpr float kFlightSeconds = 1;
constexpr float kVanishSeconds = 0.2f;

} // namespace

void MagicComboController::PopMagicBall(Type type, Ref<MagicBallAnimation> character, Action onFinish) {
    // A creature of the other kind, or one that comes during a flight, changes no combo, but its
    // ball still gets the callback.
    if (m_state == State::IDLE && type == m_type)
        StartRoutine(DoPopMagicBall(character, std::move(onFinish)));
    else
        Invoke(onFinish);
}

Routine MagicComboController::DoPopMagicBall(Ref<MagicBallAnimation> character, Action onFinish) {
    m_state = State::PROCESSING;
    TouchManager::Instance().EnableTouch(false);
    BallSounds::Play(m_type == Type::MAGIC ? BallSounds::kMagic : BallSounds::kDark);

    // Detached, the creature no longer follows its ball's node.
    const Ref<Node> creature = character->GetNode().SetParent({});
    character->ConfigureSortingOrder(kFlightOrder, true);
    character->AnimatePopping();
    // The creature grows until 0.5 seconds, takes off at 1.5, arrives at 2.5 and has shrunk away
    // by 2.7. The combo changes only after that.
    co_await Tween::Sequence(creature)
        .Append(Tween::Scale(creature, kFlightScale, kGrowSeconds))
        .Insert(kTakeOffAfterSeconds, Tween::Move(creature, comboTreeTargetTrans->Position(), kFlightSeconds))
        .Insert(kTakeOffAfterSeconds + kFlightSeconds, Tween::Scale(creature, 0, kVanishSeconds));

    if (m_type == Type::MAGIC)
        m_ComboController->ComboByMagicBubble();
    else
        m_ComboController->ComboByDarkBubble();

    TouchManager::Instance().EnableTouch(true);
    BoardSpawner::Instance().Despawn(creature);
    // The state is idle again before the callback, so a pop started from there can be accepted.
    m_state = State::IDLE;
    Invoke(onFinish);
}
