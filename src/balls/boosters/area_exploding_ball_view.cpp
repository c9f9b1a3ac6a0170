#include "balls/boosters/area_exploding_ball_view.h"

#include "board/view/prefab_manager.h"
#include "core/audio/sound_manager.h"
#include "engine/particles/particle_system.h"

AreaExplodingBallView::AreaExplodingBallView()
    : ExplodingBallView(
          {.explosion = PrefabManager::FireballExplodeParticle, .idleParticleOrder = 0, .giftBoxOrder = 1}) {}

Tween AreaExplodingBallView::DoScale(Vec2 toScale, float duration) {
    Tween::Scale(idleParticle->GetNode().SetLocalScale(0), toScale * Size(), duration);
    return BaseBallView::DoScale(toScale, duration);
}

void AreaExplodingBallView::Explode(int score, DamageType damageType, Action onFinishPopping) {
    ShowEffect(PrefabManager::FireballExplodeParticle, GetNode().Position());
    SoundManager::Instance().PlayBoosterFire();
    BaseBallView::Pop(score, damageType, std::move(onFinishPopping));
}
