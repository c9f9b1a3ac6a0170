/*
 * Hands the blast to a Rocket on a node of its own, so the flight goes on after the ball has
 * despawned.
 */
#include "balls/boosters/vertical_exploding_ball_view.h"

#include "balls/boosters/rocket.h"
#include "board/view/board_spawner.h"
#include "core/audio/sound_manager.h"

VerticalExplodingBallView::VerticalExplodingBallView()
    : ExplodingBallView({.explosion = PrefabManager::RocketExploding, .idleParticleOrder = 2, .giftBoxOrder = 0}) {}

void VerticalExplodingBallView::Explode(int /*score*/, DamageType /*damageType*/, Action /*onFinishPopping*/) {
    // The rocket takes its place and size from the ball, so Despawn has to come after both are
    // read.
    Node& rocket = BoardSpawner::Instance().SpawnOutsidePool(PrefabManager::RocketBooster, GetNode().Position());
    rocket.SetLocalScale(Size()).Get<Rocket>()->Show();
    SoundManager::Instance().PlayBoosterFirecracker();
    Despawn();
}
