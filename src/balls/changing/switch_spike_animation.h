// The iron ball that puts its spikes out and draws them in again.
#pragma once

#include "characters/base_character_animation.h"

class SwitchSpikeAnimation : public BaseCharacterAnimation {
public:
    void AnimateIdleMetal() { AddEmptyAnimation(idleMetalAnimation, true); }
    void AnimateIdleNormal() { AddEmptyAnimation(idleNormalAnimation, true); }
    void AnimateSwitchMetal(Action onFinish) { SwitchLoop(switchMetalAnimation, idleMetalAnimation, std::move(onFinish)); }
    void AnimateSwitchNormal(Action onFinish) { SwitchLoop(switchNormalAnimation, idleNormalAnimation, std::move(onFinish)); }

    // A switch may have to wait for one whole round of an idle, and the turn with it, so the idles are short.
    std::string idleMetalAnimation = "armed";
    std::string idleNormalAnimation = "asleep";
    std::string switchMetalAnimation = "arm";
    std::string switchNormalAnimation = "disarm";
};
