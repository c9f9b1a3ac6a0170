// The alarm clock, which grows more frantic as its time runs out.
#pragma once

#include "characters/base_character_animation.h"

class ClockBallAnimation : public BaseCharacterAnimation {
public:
    void AnimateWarning() { AddEmptyAnimation(warningAnimation, true); }
    void AnimateAlert() { AddEmptyAnimation(alertAnimation, true); }

    std::string warningAnimation = "warning";
    std::string alertAnimation = "alert";
};
