// The creature of a magic or dark ball.
#pragma once

#include "balls/ball_creature.h"

class MagicBallAnimation : public BallCreature {
public:
    void Configure(int sortingOrder, float scale, int subtype);
    // A number that is no colour shows the default skin.
    void ConfigureCharacterSkinByColor(int subtypeColor) override;

    void AnimateIdle() { StartRoutine(DoLoopOutOfStep(idleAnimation)); }
    void AnimatePopping();

    std::string idleAnimation = "idle";
    std::string popAnimation = "pop";
};

class DarkBallAnimation : public MagicBallAnimation {};
