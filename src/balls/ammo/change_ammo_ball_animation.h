// The creature of a ball that gives or takes moves.
#pragma once

#include "balls/ball_creature.h"

class ChangeAmmoBallAnimation : public BallCreature {
public:
    void Configure(int sortingOrder, float scale, int subtype) {
        PlainCharacter::Configure(sortingOrder, scale);
        ConfigureCharacterSkinByColor(subtype);
    }

    void AnimateIdle() { PlayLooping(idleAnimation); }

    std::string idleAnimation = "idle";
};
