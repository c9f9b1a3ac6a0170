/*
 * Sets the pumpkin idling as soon as it is configured and delays the death callback until it has
 * laughed.
 */
#include "balls/obstacles/pumpkin_animation.h"

#include "balls/ball_sounds.h"
#include "engine/skeleton/skeleton.h"

void PumpkinAnimation::Configure(int sortingOrder, float scale) {
    PlainCharacter::Configure(sortingOrder, scale);
    AnimateIdle();
}

void PumpkinAnimation::AnimateDeath(Action onFinished) {
    Interrupt();
    StartRoutine(DoAnimateDeath(std::move(onFinished)));
}

Routine PumpkinAnimation::DoAnimateDeath(Action onFinished) {
    BallSounds::Play(BallSounds::kPumpkin);
    // Play gives the clip's length and the laugh loops, so a clip of 1.5 seconds is waited on for
    // 3.
    co_await Seconds{2 * characterAnimation->Play(deathAnimation, true)};
    Invoke(onFinished);
}
