/*
 * Loops two clips in turn, waiting after each for the seconds that Play returns; Animate stops the
 * running loop before starting a new one.
 */
#include "economy/offers/sale_off_animation.h"

#include "engine/skeleton/skeleton.h"

void SaleOffAnimation::Animate() {
    StopAllRoutines();
    StartRoutine(DoAnimate());
}

Routine SaleOffAnimation::DoAnimate() {
    while (true) {
        co_await Seconds{characterAnimation->Play(idleAnimation)};
        co_await Seconds{characterAnimation->Play(transformAnimation)};
    }
}
