// The rainbow ball, which pops every colour that it touches.
#pragma once

#include "balls/boosters/booster_ball_view.h"

class BoosterRainbowBallView : public BoosterBallView {
public:
    void Pop(int score, DamageType damageType, Action onFinishPopping) override;
    void ShowRainbowEffect();
};
