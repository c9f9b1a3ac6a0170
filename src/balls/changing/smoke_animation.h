// The pot of a smoke ball, and each of the clouds that it blows.
#pragma once

#include "characters/base_character_animation.h"

class SmokeAnimation : public BaseCharacterAnimation {
public:
    void AnimateSpray() { AddAnimation(sprayAnimation, false); }
    void AnimateAppear(Action onAnimationEnded) {
        AddEmptyAnimation(appearAnimation, false, std::move(onAnimationEnded));
    }
    void AnimateDisappear(Action onAnimationEnded) {
        AddEmptyAnimation(disappearAnimation, false, std::move(onAnimationEnded));
    }

    std::string sprayAnimation = "spray";
    std::string appearAnimation = "appear";
    std::string disappearAnimation = "disappear";
};
