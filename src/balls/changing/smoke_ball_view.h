// The smoke pot, which hides the cells that it controls under smoke on every other turn. The smoke changes no rule.
#pragma once

#include "balls/changing/changing_ball_view.h"
#include "balls/changing/smoke_animation.h"

class SmokeBallView : public ChangingBallView<SmokeAnimation> {
public:
    // One cloud for each controlled cell.
    const std::vector<Ref<SmokeAnimation>>& SmokeAnimationList() const { return m_smokeAnimations; }
    bool IsSmoking() const { return m_turnCount % 2 != 0; }

    void ConfigureTexture() override;
    void ConfigureBallInBoard() override;
    void ConfigureUnderControlBallIndex(const std::vector<int>& ballIndexList) override;
    void HandleTransform() override;
    void HideSprite() override;

private:
    std::vector<Ref<SmokeAnimation>> m_smokeAnimations;
    int m_turnCount = 0;
};
