/*
 * Builds the splash and home scenes, each with its own camera and canvases.
 */
#include "app/scenes/home_scenes.h"

#include "engine/render/camera.h"
#include "home/home_manager.h"
#include "home/splash_screen.h"
#include "ui/popups/gui_quit_popup.h"
#include "ui/screens/scene_canvases.h"

void BuildSplashScene() {
    Node::Create("Main Camera").Add<Camera>();
    // Hung on the safe area's parent, so the splash is not held within the safe area.
    SplashScreen::Build(*SceneCanvases::Build().safeArea.Parent());
}

void BuildHomeScene() {
    Node::Create("Main Camera").Add<Camera>();
    const auto [safeArea, popups] = SceneCanvases::Build();
    HomeManager::Build(safeArea);
    GUIQuitPopup::Build(popups);
}
