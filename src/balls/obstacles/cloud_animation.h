// The sleepy cloud, which drifts apart when it is touched.
#pragma once

#include "characters/plain_character.h"

class CloudAnimation : public PlainCharacter {
public:
    void Configure(int sortingOrder, float scale) {
        PlainCharacter::Configure(sortingOrder, scale);
        AnimateIdle();
    }

    void AnimateIdle() { PlayLooping(idleAnimation); }
    void AnimatePart(Action onFinished) { StartRoutine(DoPlayThenCall(partedAnimation, std::move(onFinished))); }

    std::string idleAnimation = "idle";
    std::string partedAnimation = "part";
};
