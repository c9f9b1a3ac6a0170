// The chestnut that a touch of the shot collects.
#pragma once

#include "board/view/base_ball_view.h"

class CollectBallView : public BaseBallView {
public:
    void ConfigureTexture() override {
        BaseBallView::ConfigureTexture();
        ShowTexture();
    }
};
