#include "balls/boosters/area_exploding_ball_view.h"

#include "board/view/prefab_manager.h"
#include "core/audio/sound_manager.h"
#include "engine/particles/particle_system.h"

AreaExplodingBallView::AreaExplodingBallView()
    : ExplodingBallView(
          {.explosion = PrefabManager::FireballExplodeParticle, .idleParticleOrder = 0, .giftBoxOrder = 1}) {}

Tween AreaExplodingBallView::DoScale(Vec2 toScale, float duration) {
    // The flames ride on the ball's scale, and kindle from nothing only in a ball that does. Grown by `toScale` as
    // well, they would outgrow a ball that swells; snuffed out, they would flicker in a ball that is in sight.
    Node& flames = idleParticle->GetNode();
    if (GetNode().LocalScale() == Vec2{0}) {
        flames.SetLocalScale(0);
        Tween::Scale(flames, Size(), duration);
    }
    return BaseBallView::DoScale(toScale, duration);
}

void AreaExplodingBallView::Explode(int score, DamageType damageType, Action onFinishPopping) {
    ShowEffect(PrefabManager::FireballExplodeParticle, GetNode().Position());
    SoundManager::Instance().PlayBoosterFire();
    PopAfterTheBlast(score, damageType, std::move(onFinishPopping));
}
