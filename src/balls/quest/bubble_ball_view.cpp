/*
 * Builds the bubble creatures' exit as one sequence of a curved path, a spin and a shrink.
 */
#include "balls/quest/bubble_ball_view.h"

#include "balls/ball_sounds.h"

namespace {

constexpr Vec2 kFarAway{-15, 20};
constexpr float kBulge = 5;
constexpr float kStepSeconds = 2;
constexpr float kSpinAfterSeconds = 0.3f;
constexpr float kShrinkAfterSeconds = 0.5f;
constexpr float kSpinDegrees = -360;

} // namespace

Tween FlyOffScreen(Node& creature, Vec2 from) {
    BallSounds::Play(BallSounds::kFlyAway);
    const Vec2 back = from - kFarAway;
    // The middle point lies 5 off the straight line, along its normal. From {15, 20}, back is {30,
    // 0}, the normal {0, 1} and bend {0, 15}.
    const Vec2 bend = (from + kFarAway) / 2.0f - kBulge * Engine::Normalized({-back.y, back.x});
    // The path ends at 2 seconds, the spin at 2.3 and the shrink at 2.5.
    return Tween::Sequence(creature)
        .Append(Tween::Path(creature, {from, bend, kFarAway}, kStepSeconds, PathType::CatmullRom).SetEase(Ease::InQuad))
        .Insert(kSpinAfterSeconds, Tween::Rotate(creature, kSpinDegrees, kStepSeconds))
        .Insert(kShrinkAfterSeconds, Tween::Scale(creature, 0, kStepSeconds));
}
