/*
 * Flies an icon from where its node stands to a target and reports the landing. Show resets the
 * pooled node, hangs a trail on it and starts one eased sequence for growth, fade and flight. At
 * its end the caller's callback runs, and Land hides the icon but keeps its node until the trail
 * has died down.
 */
#include "level_ui/feedback/flying_icon.h"

#include "board/view/board_spawner.h"
#include "core/utils.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "level_ui/level_ui_order.h"

namespace {

constexpr float kStarPopScale = 2.5f;
constexpr float kTargetPopScale = 3.5f;
constexpr float kPopSeconds = 0.2f;
constexpr float kFadeInSeconds = 0.5f;
constexpr float kFlightSeconds = 2;
constexpr float kStarBurstDelay = 0.8f;
// Lets the trail die down.
constexpr float kLingerSeconds = 1;
// How far the flight bows out, to either side.
constexpr float kBow = 3;

// Bends the flight through a point beside the middle of the straight line, on a random side. From
// (0, 0) to (0, 8) the middle is (0, 4), so the point is (3, 4) or (-3, 4).
Vec2 ControlPoint(Vec2 start, Vec2 target) {
    const Vec2 sideways = Engine::Normalized(Zorvik::Utils::PerpendicularClockwise(start - target));
    return (start + target) / 2.0f + sideways * (Engine::Random::Range(-1, 1) < 0 ? -kBow : kBow);
}

} // namespace

void FlyingIcon::Build(Node& root) {
    auto& icon = root.Add<FlyingIcon>();
    icon.iconSpriteRenderer = root.Add<SpriteRenderer>();
    icon.iconSpriteRenderer->SetSorting(Engine::SortingLayer::UI, LevelUiOrder::kFlyingIcons);
    // Steep at first, because the ease of the whole flight makes its beginning very slow.
    icon.iconScaleCurve = {{0, 0}, {0.06f, 0.45f}, {0.3f, 0.8f}, {1, 1}};
}

void FlyingIcon::Show(Sprite iconSprite, Vec2 targetPosition, float finalScale, bool isStarEffect, Action onComplete) {
    Node& node = GetNode().SetLocalRotation(0).SetLocalScale(0);
    // Undoes what Land did to a node that has flown before.
    iconSpriteRenderer->SetEnabled(true);
    iconSpriteRenderer->SetSprite(iconSprite);
    // Divides by the width to keep the proportions: 200 by 100 becomes 1 by 0.5. An empty sprite
    // has no size to divide by, so it is skipped.
    if (iconSprite)
        iconSpriteRenderer->SetSize(iconSprite.Size() / iconSprite.Size().x);
    iconSpriteRenderer->SetAlpha(0);

    const Vec2 start = node.Position();
    Node& trailNode = BoardSpawner::Instance().Spawn(PrefabManager::StarTrail, start, 0, node);
    const Ref<ParticleSystem> trail = trailNode.SetLocalPosition({}).SetLocalScale(1).Get<ParticleSystem>();
    trail->Stop();

    const float popScale = isStarEffect ? kStarPopScale : kTargetPopScale;
    const std::vector<Vec2> path{ControlPoint(start, targetPosition), targetPosition};
    // These times are positions in the sequence, not on the clock, because InExpo is laid over all
    // 2.2 seconds. Halfway through, only about 3% of the sequence has played, and the icon leaves
    // its start after roughly 1.4 seconds.
    const Tween flight = Tween::Sequence(this)
                             .Append(Tween::Scale(node, popScale, kPopSeconds).SetEase(iconScaleCurve))
                             .Insert(0, Tween::Fade(iconSpriteRenderer, 1, kFadeInSeconds).SetEase(iconScaleCurve))
                             .Insert(kPopSeconds, Tween::Path(node, path, kFlightSeconds, PathType::CatmullRom))
                             .Insert(kPopSeconds, Tween::Scale(node, finalScale, kFlightSeconds));
    if (isStarEffect) {
        // Runs on its own timer, outside the eased sequence, so the burst comes at 0.8 seconds
        // while the icon is still swelling at its start.
        StartRoutine(ShowStarParticleEffect(kStarBurstDelay));
        trail->Play();
        flight.Insert(kPopSeconds, Tween::Rotate(node, 360, kFlightSeconds));
    }
    flight.SetEase(Ease::InExpo).OnComplete(this, [this, trail, onComplete] {
        Invoke(onComplete);
        Land(trail);
    });
}

void FlyingIcon::Land(Ref<ParticleSystem> trail) {
    // Only the sprite is hidden. The trail hangs on this node, so the node has to stay for as long
    // as the trail lingers.
    iconSpriteRenderer->SetEnabled(false);
    trail->Stop();
    BoardSpawner::Instance().DespawnAfterDelay(trail->GetNode(), kLingerSeconds);
    BoardSpawner::Instance().DespawnAfterDelay(GetNode(), kLingerSeconds);
}

Routine FlyingIcon::ShowStarParticleEffect(float delayTime) {
    co_await Seconds{delayTime};
    BoardSpawner::Instance().PlayEffect(PrefabManager::StarOutParticle, GetNode().Position());
}
