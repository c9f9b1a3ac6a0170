/*
 * Alternates an idle loop with a single bristle until an attack or death breaks in. Both of these
 * stop the running routines first, so that the idle routine cannot play its clips over theirs.
 */
#include "balls/obstacles/pricky_character.h"

#include "balls/ball_sounds.h"
#include "engine/core/random.h"

void PrickyCharacter::Configure(int sortingOrder, float scale) {
    PlainCharacter::Configure(sortingOrder, scale);
    m_state = State::NONE;
}

void PrickyCharacter::AnimateIdle() {
    m_state = State::IDLE;
    StartRoutine(DoAnimateIdle());
}

void PrickyCharacter::AnimateAttack() {
    m_state = State::ATTACK;
    StopAllRoutines();
    StartRoutine(DoAnimateAttack());
}

void PrickyCharacter::AnimateDie(Action onComplete) {
    StopAllRoutines();
    StartRoutine(DoPlayThenCall(dieAnimation, std::move(onComplete)));
}

Routine PrickyCharacter::DoAnimateIdle() {
    while (m_state == State::IDLE) {
        PlayLooping(idleAnimation1);
        // With the default delays, the loop lasts 4 to 10 seconds before each bristle.
        co_await Seconds{Engine::Random::Range(minimumDelay, maximumDelay)};
        co_await PlayOnce(idleAnimation2);
    }
}

Routine PrickyCharacter::DoAnimateAttack() {
    BallSounds::Play(BallSounds::kChomp);
    co_await PlayOnce(attackAnimation);
    // The attack stopped the idle routine, so a new one is started.
    AnimateIdle();
}
