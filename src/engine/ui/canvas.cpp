#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"

namespace Engine {

void Canvas::SetMatchWidthOrHeight(float match) {
    m_match = Clamp01(match);
    FitToCamera();
}

float Canvas::ScaleFactor() const {
    const Vec2 ratio = Screen::Size() / kReferenceSize;
    if (!m_match)
        return std::min(ratio.x, ratio.y);
    // A geometric mean, so that half the width and twice the height cancel out.
    return std::pow(ratio.x, 1 - *m_match) * std::pow(ratio.y, *m_match);
}

void Canvas::FitToCamera() {
    Node& node = GetNode();
    const Ref<Node> parent = node.Parent();
    if (parent && parent->GetInParent<Canvas>())
        return;

    const Rect view = Camera::MainView();
    const Vec2 size = Screen::Size() / ScaleFactor();
    const Vec2 inherited = parent ? parent->WorldScale() : Vec2{1, 1};
    if (inherited.x == 0 || inherited.y == 0)
        return;
    node.SetSize(size).SetLocalScale(view.Height() / size.y / inherited).SetPosition(view.Center());
}

void Canvas::Modify(DrawState& state) const {
    state.sorting = m_sorting;
    state.unitsPerPixel = 1;
}

void Canvas::Awake() {
    EventSystem::Current();
    FitToCamera();
    // The scene's camera may wake after its canvases, and the start hooks already read world positions.
    World::Current().onInput.Connect(this, &Canvas::FitToCamera);
    World::Current().onLayout.Connect(this, &Canvas::FitToCamera);
}

} // namespace Engine
