// The two canvases that every scene with an interface has, and that the GlobalUIManager finds by their tags.
#pragma once

#include "core/base_behaviour.h"

// Places in the "UI" sorting layer.
namespace CanvasOrder {
constexpr int kMain = 0;
constexpr int kPopups = 100;
constexpr int kGlobal = 200;
} // namespace CanvasOrder

struct SceneCanvases {
    // Adds "Main Canvas" and "Popup Canvas" to the scene being built, after its camera.
    static SceneCanvases Build();

    // Of the main canvas: the parent of the scene's bars and buttons. The pause button takes its top right corner.
    Node& safeArea;
    // Carries the ScreenManager: the parent of the scene's popups.
    Node& popups;
};
