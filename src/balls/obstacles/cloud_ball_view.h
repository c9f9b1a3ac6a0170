// The cloud, which holds balls up as the roof does and pops at a touch.
#pragma once

#include "balls/character_ball_view.h"
#include "balls/obstacles/cloud_animation.h"

class CloudBallView : public CharacterBallView<CloudAnimation> {
public:
    void ConfigureTexture() override;
    void ConfigureBallInBoard() override;
    void Pop(int score, DamageType damageType, Action onFinishPopping) override;

    void AnimatePart(Action onFinished) { character->AnimatePart(std::move(onFinished)); }
};
