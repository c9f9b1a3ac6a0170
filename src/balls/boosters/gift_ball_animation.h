// The gift box in which a level may wrap a booster ball.
#pragma once

#include "characters/base_character_animation.h"

class GiftBallAnimation : public BaseCharacterAnimation {
public:
    void AnimateBreak(Action onAnimationEnd) { AddEmptyAnimation(breakAnimation, false, std::move(onAnimationEnd)); }

    std::string breakAnimation = "break";
};
