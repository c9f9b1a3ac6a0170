/*
 * Drives a creature through its life with one coroutine per stage: waiting in the ball, falling,
 * then idling on the ground. Each stage sets m_state and starts its own routine, and the end of
 * the fall's tween leads on to the ground stage. The Configure methods come before the stage they
 * prepare, because they put the state back to NONE. Subclasses change skins and timing through the
 * virtual methods.
 */
#include "balls/rescue/rescue_character.h"

#include "balls/ball_sounds.h"
#include "balls/current_board.h"
#include "board/settings/board_constants.h"
#include "engine/core/random.h"
#include "engine/skeleton/skeleton.h"

namespace Random = Engine::Random;

namespace {

constexpr float kFreedGrowth = 1.5f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kGroundDepth = 10;
// Behind the basket, or the crowd on the meadow would hide the next balls.
constexpr int kLandedOrder = LayerOrderContants::UNDERLAYER_BOX - 1;

} // namespace

void RescueCharacter::Configure(int sortingOrder, float scale) {
    Interrupt();
    PlainCharacter::Configure(sortingOrder, scale);
    m_state = RescueCharacterState::NONE;
    // A virtual call, so a subclass's fall times are in place before Fall reads them.
    ConfigureFallingTime();
}

void RescueCharacter::ConfigureInBall(int sortingOrder, float scale, int subtype) {
    Configure(sortingOrder, scale);
    ConfigureCharacterSkinByColor(subtype);
}

void RescueCharacter::ConfigureInGround(int sortingOrder, float scale, Rect movementArea) {
    Configure(sortingOrder, scale);
    ConfigureCharacterSkinInGround();
    // Kept for JumpAnyWhere, which draws its targets from it.
    m_movementArea = movementArea;
}

void RescueCharacter::ConfigureCharacterSkinInGround() {
    characterAnimation->SetSkin("default");
}

void RescueCharacter::ConfigureCharacterSkinByColor(int subtypeColor) {
    characterAnimation->SetSkin("bong" + ColorName(subtypeColor));
}

void RescueCharacter::ConfigureFallingTime() {
    m_fallingDuration = 3;
    m_landAnimationTimeWhenFalling = 2.2f;
}

void RescueCharacter::ConfigureJumpingInGroundDuration() {
    m_jumpingDuration = 0.5f;
    m_beginJumpingInGroundDuration = 0.17f;
}

Seconds RescueCharacter::Pause() const {
    return Seconds{Random::Range(minimumDelay, maximumDelay)};
}

// Who stands higher on the meadow stands farther back.
void RescueCharacter::SortByHeight(float groundY) {
    GetNode().SetDepth(groundY + kGroundDepth);
}

void RescueCharacter::AnimateInBall() {
    m_state = RescueCharacterState::IN_BALL;
    // Set here because the routine picks no clip until DoHoldStill is over.
    PlayLooping(idleInBallAnimations.front());
    StartRoutine(DoAnimateInBall());
}

Routine RescueCharacter::DoAnimateInBall() {
    co_await DoHoldStill();
    for (;;) {
        for (const std::string& clip : idleInBallAnimations) {
            PlayLooping(clip);
            // Addresses are compared, not names, so a clip listed twice is still treated as the
            // last only in the last place. That one runs for its own length, the others loop for a
            // random pause.
            if (&clip == &idleInBallAnimations.back())
                co_await Seconds{characterAnimation->CurrentDuration()};
            else
                co_await Pause();
        }
    }
}

void RescueCharacter::Fall(Vec2 toPosition) {
    SortByHeight(toPosition.y);
    StartRoutine(DoFall(toPosition));
}

// By the default times the creature grows for 0.5 seconds and then moves for 3. The landing clip
// starts 2.2 seconds into the move, 2.7 after the start, and so has 0.8 seconds before
// AnimateInGround takes over at 3.5.
Routine RescueCharacter::DoFall(Vec2 toPosition) {
    m_state = RescueCharacterState::FALLING;
    PlayOnce(appearAnimation);
    BallSounds::Play(BallSounds::kCheer);
    Tween::Scale(GetNode(), GetNode().LocalScale() * kFreedGrowth, kGrowSeconds);
    co_await Seconds{kGrowSeconds};

    Tween::Move(GetNode(), CurrentBoard().GetNode().ToLocal(toPosition), m_fallingDuration).OnComplete(this, [this] {
        AnimateInGround();
    });
    PlayLooping(fallingAnimation);
    co_await Seconds{m_landAnimationTimeWhenFalling};
    ConfigureSortingOrder(kLandedOrder);
    PlayOnce(landAnimation);
}

void RescueCharacter::AnimateInGround() {
    // The state comes first, since DoAnimateInGround loops only while it is IN_GROUND.
    m_state = RescueCharacterState::IN_GROUND;
    StopAllRoutines();
    StartRoutine(DoAnimateInGround());
}

Routine RescueCharacter::DoAnimateInGround() {
    while (m_state == RescueCharacterState::IN_GROUND) {
        PlayLooping(idleInGroundAnimations.front());
        co_await Pause();
        // Starting from 1 leaves out the idle at index 0. The list therefore needs at least one
        // clip besides the idle.
        const int antic = Random::Range(1, static_cast<int>(idleInGroundAnimations.size()));
        co_await PlayOnce(idleInGroundAnimations.at(antic));
    }
}

float RescueCharacter::JumpAnyWhere() {
    const Vec2 point{Random::Range(m_movementArea.min.x, m_movementArea.max.x),
                     Random::Range(m_movementArea.min.y, m_movementArea.max.y)};
    const Vec2 way = CurrentBoard().GetNode().ToLocal(point) - GetNode().Position();
    // The fraction is cut off: a way of length 2 gives 2 / 0.5 = 4 jumps, which take 4 * 0.5 = 2
    // seconds. A way shorter than 0.5 gives none, so the creature stays put and the answer is 0;
    // the max below keeps that case from dividing by zero.
    const int jumps = static_cast<int>(Engine::Length(way) / m_maxMovementDistance);
    StartRoutine(DoJump(way / static_cast<float>(std::max(jumps, 1)), jumps));
    return m_jumpingDuration * static_cast<float>(jumps);
}

Routine RescueCharacter::DoJump(Vec2 step, int jumps) {
    PlayLooping(jumpingAnimation);
    // The time on the ground is part of the jump, so each one lasts m_jumpingDuration in all, as
    // JumpAnyWhere's answer assumes.
    const float airSeconds = m_jumpingDuration - m_beginJumpingInGroundDuration;
    for (int jump = 0; jump < jumps; ++jump) {
        const Vec2 next = GetNode().Position() + step;
        co_await Seconds{m_beginJumpingInGroundDuration};
        SortByHeight(next.y);
        co_await Tween::Move(GetNode(), next, airSeconds);
    }
    PlayLooping(idleInGroundAnimations.front());
}
