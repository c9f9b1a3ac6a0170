// The hedgehog of the prickly ball, which gobbles up the shots that land beside it.
#pragma once

#include "characters/plain_character.h"

class PrickyCharacter : public PlainCharacter {
public:
    enum class State { NONE, IDLE, ATTACK };

    void Configure(int sortingOrder, float scale);

    void AnimateIdle();
    void AnimateAttack();
    void AnimateDie(Action onComplete);

    std::string idleAnimation1 = "idle";
    std::string idleAnimation2 = "bristle";
    std::string attackAnimation = "attack";
    std::string dieAnimation = "die";
    float minimumDelay = 4;
    float maximumDelay = 10;

private:
    Routine DoAnimateIdle();
    Routine DoAnimateAttack();

    State m_state = State::NONE;
};
