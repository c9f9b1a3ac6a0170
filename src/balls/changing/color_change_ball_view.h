// A coloured ball that takes another of the board's colours after every turn.
#pragma once

#include "balls/changing/changing_ball_view.h"
#include "balls/changing/color_change_animation.h"

class ColorChangeBallView : public ChangingBallView<ColorChangeAnimation> {
public:
    void ConfigureTexture() override;
    void HandleTransform() override;

    // To the rules it is a plain ball of the new colour from this moment on.
    void ChangeColor(int color, Action onComplete);
};
