// The iron ball that puts its spikes out and draws them in again.
#pragma once

#include "balls/changing/two_state_animation.h"

// Pairs each switch clip with its idle: arm leads to armed, disarm to asleep. SwitchLoop queues
// the idle and runs onFinish when the switch clip ends, so a caller need not start the idle after
// a switch.
class SwitchSpikeAnimation : public TwoStateAnimation {
public:
    void AnimateIdleMetal() { AddEmptyAnimation(idleMetalAnimation, true); }
    void AnimateIdleNormal() { AddEmptyAnimation(idleNormalAnimation, true); }
    void AnimateSwitchMetal(Action onFinish) {
        SwitchLoop(switchMetalAnimation, idleMetalAnimation, std::move(onFinish));
    }
    void AnimateSwitchNormal(Action onFinish) {
        SwitchLoop(switchNormalAnimation, idleNormalAnimation, std::move(onFinish));
    }

    std::string idleMetalAnimation = "armed";
    std::string idleNormalAnimation = "asleep";
    std::string switchMetalAnimation = "arm";
    std::string switchNormalAnimation = "disarm";
};
