/*
 * Shows a sky and a hidden skeleton, then the routine begun in Start reveals the skeleton, waits
 * out its clip and loads the home scene.
 */
#include "home/splash_screen.h"

#include "core/scene_names.h"
#include "engine/scene/scenes.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/image.h"

namespace {

constexpr float kLingerSeconds = 1;

} // namespace

SplashScreen& SplashScreen::Build(Node& canvas) {
    auto& splash = canvas.Add<SplashScreen>();
    canvas.AddChild("Sky").Stretch().Add<Image>("home/splash_sky");
    splash.animation = canvas.AddChild("Animation").SetActive(false).Add<Skeleton>("splash");
    return splash;
}

Routine SplashScreen::DoPlay() {
    animation->GetNode().SetActive(true);
    // The value from Play is awaited as the clip's length in seconds, so a 2 second clip holds the
    // scene for 3.
    co_await Seconds{animation->Play("animation") + kLingerSeconds};
    Engine::Scenes::Load(SceneNames::kHome);
}
