// The clock, which counts the turns down while it is on screen. However it blows up, it ends the combo.
#pragma once

#include "balls/changing/changing_ball_view.h"
#include "balls/changing/clock_ball_animation.h"

class ClockBallView : public ChangingBallView<ClockBallAnimation> {
public:
    int TimeCount() const { return m_timeCount; }
    bool HasRunOut() const override;

    void ConfigureTexture() override;
    void ConfigureBallSortingOrder(int order, bool isUILayer) override;
    void HandleTransform() override;
    void Pop(int score, DamageType damageType, Action onFinishPopping) override;
    float GetPoppingBallParticleDuration() override;

    Ref<Text> timeCountText;

private:
    void SetTimeCount(int turns);

    int m_timeCount = 0;
};
