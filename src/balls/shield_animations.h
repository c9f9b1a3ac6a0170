// The characters that sit on a shielded ball.
#pragma once

#include "characters/base_character_animation.h"

/// A vine or a chain with its lock, by skin.
class CreeperAnimation : public BaseCharacterAnimation {
public:
    void AnimateBreak(Action onAnimationEnd) { AddEmptyAnimation(breakAnimation, false, std::move(onAnimationEnd)); }

    std::string breakAnimation = "break";
};

class RockAnimation : public BaseCharacterAnimation {};
