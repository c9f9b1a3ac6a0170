// The chameleon, whose skin is its ball's colour.
#pragma once

#include "balls/ball_creature.h"

class ColorChangeAnimation : public BallCreature {
public:
    void Configure(int sortingOrder, float scale, int subtype);

    void AnimateIdle() { PlayLooping(idleAnimation); }
    // The new skin shows when the clip has ended.
    void ChangeColor(int subtype, Action onComplete);
    // The clip alone.
    void AnimateChangeColor(Action onComplete) { StartRoutine(DoAnimateChangeColor(std::move(onComplete))); }

    std::string changeColorAnimation = "change";
    std::string idleAnimation = "idle";

private:
    Routine DoAnimateChangeColor(Action onComplete);
};
