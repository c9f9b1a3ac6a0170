// The wooden mask that a ball pulls down and pushes up again.
#pragma once

#include "balls/changing/two_state_animation.h"

// Pairs each switch clip with the idle that has to follow it: put_on leads to masked, take_off to
// unmasked. SwitchLoop queues that idle when the switch clip ends and then runs the callback, so a
// turn that waits on the callback lasts until the mask has moved.
class MaskAnimation : public TwoStateAnimation {
public:
    void AnimateMaskIdle() { AddEmptyAnimation(maskIdleAnimation, true); }
    void AnimateNonMaskIdle() { AddEmptyAnimation(nonMaskIdleAnimation, true); }
    void AnimateSwitchMask(Action onComplete) {
        SwitchLoop(switchMaskAnimation, maskIdleAnimation, std::move(onComplete));
    }
    void AnimateSwitchNormal(Action onComplete) {
        SwitchLoop(switchNormalAnimation, nonMaskIdleAnimation, std::move(onComplete));
    }
    void AnimateHitted() { AddAnimation(hitAnimation, false); }

    std::string maskIdleAnimation = "masked";
    std::string nonMaskIdleAnimation = "unmasked";
    std::string switchMaskAnimation = "put_on";
    std::string switchNormalAnimation = "take_off";
    std::string hitAnimation = "hit";
};
