/*
 * Fits a canvas in two independent steps: the display's ratio picks whether width or height drives
 * the scale, and the safe rectangle, divided by the screen size, becomes the anchors of the
 * safe-area child.
 */
#include "ui/widgets/canvas_resize.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace {

constexpr float kWideRatio = 1.5f;
// Keeps buttons clear of the gesture bar, on a device that has one.
constexpr float kBottomMarginPixels = 25;
constexpr char kSafeArea[] = "SafeArea";

} // namespace

Node& CanvasResize::BuildCanvas(Node& node, int order) {
    node.Add<Canvas>(Engine::SortingLayer::UI, order);
    Node& safeArea = node.AddChild(kSafeArea).Stretch();
    // Comes after the canvas and the child, because Initialize looks both up from this node.
    node.Add<CanvasResize>().Initialize();
    return safeArea;
}

bool CanvasResize::IsWideDisplay() {
    // Height over width, so a landscape display counts as wide.
    return Engine::Screen::Height() / Engine::Screen::Width() <= kWideRatio;
}

void CanvasResize::Initialize() {
    ScaleCanvas();
    ApplySafeArea();
}

void CanvasResize::ScaleCanvas() const {
    GetNode().Get<Canvas>()->SetMatchWidthOrHeight(IsWideDisplay() ? 1 : 0);
}

void CanvasResize::ApplySafeArea() const {
    const Ref<Node> child = GetNode().Find(kSafeArea);
    if (!child)
        return;
    const Rect safe = Engine::Screen::SafeArea();
    const Vec2 raise{0, safe.min.y > 0 ? kBottomMarginPixels : 0};
    const Vec2 screen = Engine::Screen::Size();
    child->SetAnchors((safe.min + raise) / screen, (safe.max + raise) / screen);
}
