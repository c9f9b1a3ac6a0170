// The lightning ball, which strikes its whole row.
#pragma once

#include "balls/boosters/exploding_ball_view.h"

class HorizontalExplodingBallView : public ExplodingBallView {
public:
    HorizontalExplodingBallView();

private:
    void Explode(int score, DamageType damageType, Action onFinishPopping) override;
};
