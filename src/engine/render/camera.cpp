/*
 * Keeps the run's enabled cameras in order and converts between screen pixels and world units.
 * View and MainView share one formula, and both conversions go through View, so they agree on what
 * is visible.
 */
#include "engine/render/camera.h"

#include "engine/core/run_state.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

struct EnabledCameras {
    std::vector<Ref<Camera>> oldestFirst;
};

// A size of 5 on a 1920 by 1080 screen gives a view about 17.8 wide and 10 high.
Rect ViewAround(Vec2 center, float orthographicSize) {
    return Rect::FromCenter(center, Screen::Size() * (2 * orthographicSize / Screen::Height()));
}

} // namespace

Ref<Camera> Camera::Main() {
    const auto& cameras = RunState<EnabledCameras>().oldestFirst;
    // When this camera is disabled, the one enabled before it takes over.
    return cameras.empty() ? nullptr : cameras.back();
}

Rect Camera::MainView() {
    const Ref<Camera> camera = Main();
    return camera ? camera->View() : ViewAround({}, kDefaultOrthographicSize);
}

float Camera::Aspect() const {
    return Screen::Width() / Screen::Height();
}

Rect Camera::View() const {
    return ViewAround(GetNode().Position(), m_orthographicSize);
}

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) const {
    const Rect view = View();
    return view.min + screenPoint / Screen::Size() * view.Size();
}

Vec2 Camera::WorldToScreen(Vec2 worldPoint) const {
    const Rect view = View();
    // A size of 0 leaves an empty view to divide by.
    return m_orthographicSize == 0 ? Screen::Size() / 2.0f : (worldPoint - view.min) / view.Size() * Screen::Size();
}

void Camera::OnEnable() {
    RunState<EnabledCameras>().oldestFirst.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(RunState<EnabledCameras>().oldestFirst, Ref<Camera>(this));
}

} // namespace Engine
