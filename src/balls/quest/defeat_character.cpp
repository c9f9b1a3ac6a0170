/*
 * Changes the fox's mood by stopping its routines before the next clip starts, so that an older
 * one cannot return it to idling too soon.
 */
#include "balls/quest/defeat_character.h"

void DefeatCharacter::Configure(int sortingOrder, float scale) {
    PlainCharacter::Configure(sortingOrder, scale);
    m_state = CharacterState::IDLE;
    AnimateIdle();
}

void DefeatCharacter::AnimateStunning() {
    StopAllRoutines();
    StartRoutine(DoAnimateStunning());
}

void DefeatCharacter::SwitchToLoop(const std::string& animation) {
    StopAllRoutines();
    AnimateLoop(animation);
}

void DefeatCharacter::SwitchToOneTime(const std::string& animation) {
    StopAllRoutines();
    AnimateOneTime(animation);
}

Routine DefeatCharacter::DoAnimateStunning() {
    // Both steps belong to one routine, so a new mood cuts off the whole chain.
    co_await PlayOnce(stunningAnimation);
    co_await DoPlayThenLoop(angryAnimation, idleAnimation);
}
