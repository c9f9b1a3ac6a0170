/*
 * Builds the scenery as two branches under the parent, forest and ground, and returns the nodes
 * that others need to place. The renderers start with empty sprites, which BackgroundController
 * fills when it starts.
 */
#include "board/stage/meadow.h"

#include "board/settings/board_constants.h"
#include "board/stage/background_controller.h"
#include "characters/play_animation_random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"

namespace {

// One above the picture, shared by the foreground, the motes and the bird.
constexpr int kGroundOrder = LayerOrderContants::BACKGROUND + 1;
// The height at which the forest is shown at its own size on a 9:16 screen.
constexpr float kForestHeight = 25.08f;
constexpr int kBirdHopClip = 0;

} // namespace

Meadow Meadow::Build(Node& parent) {
    Node& forest = parent.AddChild("Forest");
    Node& picture = forest.AddChild("Background");
    // An empty node that marks the forest's upper edge for whoever fits it to the screen.
    Node& top = forest.AddChild("Top").At(0, kForestHeight);
    Node& ground = parent.AddChild("Ground");

    auto& backdrop = forest.Add<BackgroundController>();
    backdrop.background = picture.Add<SpriteRenderer>(Sprite{}, LayerOrderContants::BACKGROUND);
    backdrop.foreground = ground.AddChild("Foreground").Add<SpriteRenderer>(Sprite{}, kGroundOrder);
    // Each name yields a pair, such as scenery/background_noon with scenery/foreground_noon, so a
    // new entry needs both sprites.
    for (const std::string hour : {"noon", "sunset", "blossom"})
        backdrop.backgroundSprites.push_back(
            {Sprite::Load("scenery/background_" + hour), Sprite::Load("scenery/foreground_" + hour)});

    ground.AddChild("Motes").At(0, 5).Add<ParticleSystem>("meadow_motes", kGroundOrder);
    // The negative x scale mirrors the bird.
    Node& bird = ground.AddChild("Bird").At(3.3f, 0.6f).SetLocalScale({-1, 1});
    bird.Add<Skeleton>("meadow_bird", kGroundOrder);
    bird.Add<PlayAnimationRandom>().listAnimDontLoop = {kBirdHopClip};

    return {forest, ground, picture, top};
}
