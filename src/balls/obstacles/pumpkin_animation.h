// The pumpkin of the death ball.
#pragma once

#include "balls/ball_creature.h"

class PumpkinAnimation : public BallCreature {
public:
    void Configure(int sortingOrder, float scale);

    void AnimateIdle() { StartRoutine(DoLoopOutOfStep(idleAnimation)); }
    // It laughs twice over.
    void AnimateDeath(Action onFinished);

    std::string idleAnimation = "idle";
    std::string deathAnimation = "laugh";

private:
    Routine DoAnimateDeath(Action onFinished);
};
