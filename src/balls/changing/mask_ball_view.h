// A coloured ball that hides behind a mask on every other turn, and cannot be matched while it does.
#pragma once

#include "balls/changing/changing_ball_view.h"
#include "balls/changing/mask_animation.h"

class MaskBallView : public ChangingBallView<MaskAnimation> {
public:
    void ConfigureTexture() override;
    void HandleTransform() override;
};
