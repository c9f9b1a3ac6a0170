// The fireball, which burns two rings of balls around it.
#pragma once

#include "balls/boosters/exploding_ball_view.h"

class AreaExplodingBallView : public ExplodingBallView {
public:
    AreaExplodingBallView();

    // The flames kindle from nothing as the ball grows.
    Tween DoScale(Vec2 toScale, float duration) override;

private:
    void Explode(int score, DamageType damageType, Action onFinishPopping) override;
};
