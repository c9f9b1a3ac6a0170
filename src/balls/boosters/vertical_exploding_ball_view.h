// The rocket ball, which sends a rocket zigzagging up its column.
#pragma once

#include "balls/boosters/exploding_ball_view.h"

class VerticalExplodingBallView : public ExplodingBallView {
public:
    VerticalExplodingBallView();

private:
    void Explode(int score, DamageType damageType, Action onFinishPopping) override;
};
