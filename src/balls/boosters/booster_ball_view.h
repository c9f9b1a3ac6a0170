// The base of the four booster balls. One that has a trail of its own shows it in place of the cannon's.
#pragma once

#include "board/view/base_ball_view.h"

class BoosterBallView : public BaseBallView {
public:
    void ConfigureTexture() override;
    void AddBallTrail(const std::string& particlePrefab, bool autoChangeColor) override;
    void RemoveBallTrail() override;

    // May be empty.
    Ref<ParticleSystem> trailParticle;

private:
    Routine DoRemoveBallTrail();
};
