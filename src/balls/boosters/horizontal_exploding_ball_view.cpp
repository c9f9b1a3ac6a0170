/*
 * Strikes the row with a lightning effect on a node of its own, which outlasts the ball and is
 * despawned by a timer.
 */
#include "balls/boosters/horizontal_exploding_ball_view.h"

#include "board/view/board_spawner.h"
#include "core/audio/sound_manager.h"
#include "engine/particles/particle_system.h"

HorizontalExplodingBallView::HorizontalExplodingBallView()
    : ExplodingBallView({.explosion = PrefabManager::LightingParticle, .idleParticleOrder = 2, .giftBoxOrder = 0}) {}

void HorizontalExplodingBallView::Explode(int /*score*/, DamageType /*damageType*/, Action /*onFinishPopping*/) {
    // Taken before Despawn gives the ball up. A ball at (3, 5) puts the bolt at (0, 5).
    const Vec2 middleOfRow{0, GetNode().Position().y};
    Despawn();
    SoundManager::Instance().PlayBoosterLighting();

    BoardSpawner& spawner = BoardSpawner::Instance();
    Node& bolt = spawner.SpawnOutsidePool(PrefabManager::LightingParticle, middleOfRow);
    const ParticleSystem& effect = *bolt.Get<ParticleSystem>();
    // An effect of 1 s with a minimum lifetime of 0.5 s stays for 1.5 s.
    spawner.DespawnAfterDelay(bolt, effect.Duration() + effect.MinStartLifetime());
}
