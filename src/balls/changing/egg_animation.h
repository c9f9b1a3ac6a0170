// The egg, which lifts its top to let a ball out.
#pragma once

#include "characters/base_character_animation.h"

class EggAnimation : public BaseCharacterAnimation {
public:
    void AnimateSpawn() { AddEmptyAnimation(spawnAnimation, false); }

    std::string spawnAnimation = "spawn";
};
