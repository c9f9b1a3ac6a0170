#include "ui/screens/scene_canvases.h"

#include "core/tag_manager.h"
#include "ui/screens/screen_manager.h"
#include "ui/widgets/canvas_resize.h"

SceneCanvases SceneCanvases::Build() {
    Node& main = Node::Create("Main Canvas").SetTag(TagManager::MAIN_CANVAS);
    Node& safeArea = CanvasResize::BuildCanvas(main, CanvasOrder::kMain);

    // Popups hang from the canvas itself: their shadows reach under the notch.
    Node& popups = Node::Create("Popup Canvas").SetTag(TagManager::POPUP_CANVAS);
    CanvasResize::BuildCanvas(popups, CanvasOrder::kPopups);
    popups.Add<ScreenManager>().instantCancelButton = true;
    return {safeArea, popups};
}
