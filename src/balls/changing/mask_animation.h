// The wooden mask that a ball pulls down and pushes up again.
#pragma once

#include "characters/base_character_animation.h"

class MaskAnimation : public BaseCharacterAnimation {
public:
    void AnimateMaskIdle() { AddEmptyAnimation(maskIdleAnimation, true); }
    void AnimateNonMaskIdle() { AddEmptyAnimation(nonMaskIdleAnimation, true); }
    void AnimateSwitchMask(Action onComplete) { SwitchLoop(switchMaskAnimation, maskIdleAnimation, std::move(onComplete)); }
    void AnimateSwitchNormal(Action onComplete) { SwitchLoop(switchNormalAnimation, nonMaskIdleAnimation, std::move(onComplete)); }
    void AnimateHitted() { AddAnimation(hitAnimation, false); }

    // A switch may have to wait for one whole round of an idle, and the turn with it, so the idles are short.
    std::string maskIdleAnimation = "masked";
    std::string nonMaskIdleAnimation = "unmasked";
    std::string switchMaskAnimation = "put_on";
    std::string switchNormalAnimation = "take_off";
    std::string hitAnimation = "hit";
};
