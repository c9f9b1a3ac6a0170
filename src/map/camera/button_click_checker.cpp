/*
 * Remembers at the press which level node was hit and where the camera stood, and decides at the
 * release whether that was a tap. A scroll is ruled out first, then a level node is tried, then a
 * gift box.
 */
#include "map/camera/button_click_checker.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "map/hud/popup_queue.h"
#include "map/nodes/base_level_node.h"
#include "map/nodes/gift_box_button.h"

namespace {

constexpr int kCanvasOrder = -100;
// The map keeps pace with the finger, so a node or a box stays under it however far it is dragged. Past this fraction
// of the view's height the press was a scroll.
constexpr float kScrollFraction = 0.05f;

Vec2 PointerPosition() {
    return Engine::Input::GetPointer().position;
}

} // namespace

ButtonClickChecker& ButtonClickChecker::Build(Camera& camera) {
    Node& canvas = Node::Create("Map Taps");
    canvas.Add<Canvas>(Engine::SortingLayer::UI, kCanvasOrder);
    auto& checker = canvas.AddChild("Checker").Stretch().Add<ButtonClickChecker>();
    checker.camera = camera;
    return checker;
}

Ref<BaseLevelNode> ButtonClickChecker::NodeAt(Vec2 screenPoint) const {
    const auto hit = Engine::Physics::OverlapPoint(camera->ScreenToWorld(screenPoint), LevelSeclectBtnLayer);
    // Both layer and tag must match, so an untagged collider on the layer gives null, as does
    // empty ground.
    return hit && hit->GetNode().Tag() == LevelSeclectBtnLayer ? hit->GetNode().Get<BaseLevelNode>() : nullptr;
}

void ButtonClickChecker::OnPointerDown(const Engine::PointerEvent& /*event*/) {
    const Ref<BaseLevelNode> node = NodeAt(PointerPosition());
    selectedID = node ? node->LevelId() : 0;
    m_cameraYAtPress = camera->View().Center().y;
}

void ButtonClickChecker::OnPointerUp(const Engine::PointerEvent& /*event*/) {
    const Rect view = camera->View();
    // With a view 20 high, a camera that moved more than 1 unit since the press makes it a scroll.
    // Movement either way counts.
    if (std::abs(view.Center().y - m_cameraYAtPress) > kScrollFraction * view.Height())
        return;
    if (const Ref<BaseLevelNode> node = NodeAt(PointerPosition()); node && node->LevelId() == selectedID) {
        // While popups are queued the tap is used up without a selection, and does not go on to a
        // gift box.
        if (Popups().ScreenQueueCount() == 0)
            node->OnSelect();
        return;
    }
    // Only the release point matters for a box, as selectedID records level nodes alone.
    if (const auto hit = Engine::Physics::OverlapPoint(camera->ScreenToWorld(PointerPosition()), GiftBoxBtnLayer))
        if (const Ref<GiftBoxButton> box = hit->GetNode().Get<GiftBoxButton>())
            box->OnClickBox();
}
