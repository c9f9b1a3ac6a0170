/*
 * Plays a chest animation with two effects and reports the point where the ball should appear.
 * Build starts the animation, but the wait starts in OpenChest, so the two calls should follow
 * each other closely.
 */
#include "level_ui/overlays/unlock_chest.h"

#include "board/view/board_spawner.h"
#include "engine/skeleton/skeleton.h"
#include "level_ui/level_ui_order.h"

namespace {

constexpr const char* kMouth = "Point Follower";
constexpr float kSecondsUntilOpen = 1.3f;
constexpr float kEffectSeconds = 5;

} // namespace

void UnlockChest::Build(Node& root) {
    auto& skeleton = root.Add<Skeleton>("unlock_chest");
    skeleton.SetSorting(Engine::SortingLayer::UI, LevelUiOrder::kChest);
    skeleton.Play("open");
    // DoOpenChest finds this child by name, so both must use kMouth.
    root.AddChild(kMouth);
    root.Add<UnlockChest>().skeleton = skeleton;
}

void UnlockChest::OpenChest(std::function<void(Vec2)> onBallSpawned) {
    // Until this line has run, AnimationDuration returns 0.
    m_animationDuration = skeleton->CurrentDuration() / skeleton->TimeScale();
    StartRoutine(DoOpenChest(std::move(onBallSpawned)));
}

Routine UnlockChest::DoOpenChest(std::function<void(Vec2)> onBallSpawned) {
    BoardSpawner& spawner = BoardSpawner::Instance();
    for (const char* effect : {PrefabManager::UnlockChestBackgroundEffect, PrefabManager::UnlockChestEffect})
        spawner.DespawnAfterDelay(spawner.SpawnOutsidePool(effect), kEffectSeconds);

    co_await Seconds{kSecondsUntilOpen};
    Invoke(onBallSpawned, GetNode().Find(kMouth)->Position());
}
