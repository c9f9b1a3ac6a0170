/*
 * Fills the template registry with the board's shared parts: the two kinds of collider, the roof
 * bar, the range marker and the particle effects. A registration only stores a builder under a
 * path, and the builder dresses the root node it is given when that path is instantiated. This has
 * to run before any of these paths is asked for, such as the marker that BoosterRangeController
 * instantiates.
 */
#include "board/view/board_templates.h"

#include "board/settings/board_constants.h"
#include "board/view/ball_colliders.h"
#include "board/view/board_spawner.h"
#include "board/view/booster_range_controller.h"
#include "core/tag_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"

using Engine::Templates::Register;

namespace {

// Behind the balls that hang from it, and in front of the aim line that ends on it.
constexpr int kRoofOrder = LayerOrderContants::SWITCH_BALL_BUTTON;
constexpr Color kDeepFoliage = Color::Hex(0x174a2a);
constexpr float kFoliageHeight = 20;
constexpr float kSeamOverlap = 0.1f;

// Plain foliage goes on above the picture, for the camera that follows a shot up to the roof of a tall screen.
void BuildRoofBar(Node& root) {
    const Rect bough = root.Add<SpriteRenderer>("board/roof", kRoofOrder).GetSprite().Bounds();
    // The node is the centre of a strip 20 high, so half the height lifts it onto the picture and
    // the overlap lowers it a little. With a picture that ends at y = 3, the centre is at 12.9 and
    // the strip runs from 2.9 to 22.9, which leaves no gap at the seam.
    Node& above = root.AddChild("Foliage").At(0, bough.max.y + kFoliageHeight / 2 - kSeamOverlap);
    auto& foliage = above.Add<SpriteRenderer>(Sprite::White(), kRoofOrder);
    foliage.SetSize({bough.Width(), kFoliageHeight});
    foliage.SetColor(kDeepFoliage);
}

} // namespace

void RegisterEffectTemplate(std::string path, std::string particles, int sortingOrder) {
    // Captured by copy, because the builder runs long after these parameters are gone.
    Register(std::move(path), [=](Node& root) { root.Add<ParticleSystem>(particles, sortingOrder); });
}

void RegisterBoardTemplates() {
    Register(PrefabManager::BallCollider, [](Node& root) {
        // The argument is evaluated first, so the circle exists before the BallCollider that
        // receives it.
        root.SetTag(TagManager::BALL_COLLIDER).Add<BallCollider>(root.Add<Engine::CircleCollider>());
    });
    Register(PrefabManager::BlockCollider, [](Node& root) {
        root.SetTag(TagManager::BLOCK_COLLIDER).Add<RectBlockCollider>(root.Add<Engine::BoxCollider>());
    });
    Register(BoardSpawner::roofBarPrefab, BuildRoofBar);
    Register(PrefabManager::BoosterHighlight, BoosterRangeHighlightEffect::Build);

    RegisterEffectTemplate(PrefabManager::PoppingBallParticle, "ball_pop");
    RegisterEffectTemplate(PrefabManager::PoppingBallByFireball, "ball_pop_fire");
    RegisterEffectTemplate(PrefabManager::PoppingBallByLighting, "ball_pop_lightning");
    RegisterEffectTemplate(PrefabManager::PoppingBallByRocket, "ball_pop_rocket",
                           LayerOrderContants::BALL_POP_BY_ROCKET);
    RegisterEffectTemplate(PrefabManager::PoppingBallByRainbow, "ball_pop_rainbow");
    RegisterEffectTemplate(PrefabManager::DropBallParticle, "ball_drop");
    RegisterEffectTemplate(PrefabManager::BallJoinParticle, "ball_join");
    RegisterEffectTemplate(PrefabManager::SpawnBallParticle, "ball_spawn");
    RegisterEffectTemplate(PrefabManager::BossSpawnBallParticle, "ball_spawn_boss");
}
