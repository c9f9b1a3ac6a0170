/*
 * Sets up a booster's picture with an empty shield, and lets its own trail particle, where it has
 * one, replace the base class's trail.
 */
#include "balls/boosters/booster_ball_view.h"

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr float kTrailOverrunSeconds = 0.4f;

} // namespace

void BoosterBallView::ConfigureTexture() {
    BaseBallView::ConfigureTexture();
    ShowTexture();
    shieldSprite->SetSprite(Sprite{});
}

void BoosterBallView::AddBallTrail(const std::string& particlePrefab, bool autoChangeColor) {
    // A particle of its own plays as it is, so the prefab and the colour flag are ignored.
    if (trailParticle)
        trailParticle->Play();
    else
        BaseBallView::AddBallTrail(particlePrefab, autoChangeColor);
}

void BoosterBallView::RemoveBallTrail() {
    if (trailParticle)
        StartRoutine(DoRemoveBallTrail());
    else
        BaseBallView::RemoveBallTrail();
}

Routine BoosterBallView::DoRemoveBallTrail() {
    // The trail plays on for 0.4 s after its removal is asked for.
    co_await Seconds{kTrailOverrunSeconds};
    trailParticle->Stop();
}
