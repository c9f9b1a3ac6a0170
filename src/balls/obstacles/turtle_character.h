// The turtle that dozes in its shell, flinches at a shot and pokes its legs out before it falls.
#pragma once

#include "characters/plain_character.h"

class TurtleCharacter : public PlainCharacter {
public:
    void AnimateIdle() { PlayLooping(idleAnimation); }
    void AnimateHit() { StartRoutine(DoPlayThenLoop(hitAnimation, idleAnimation)); }
    void AnimateDie(Action onStartingFalling);

    std::string idleAnimation = "idle";
    std::string hitAnimation = "hit";
    std::string appearAnimation = "appear";
    std::string swayAnimation = "sway";

private:
    Routine DoAnimateDie(Action onStartingFalling);
};
