/*
 * Moves the camera vertically with the finger and lets it glide on after a swipe. UpdateTouchInput
 * picks one step per call: begin, pan, end or glide. Each of them that moves the camera goes
 * through MoveCameraTo, which keeps it within the bounds that Initialize works out.
 */
#include "map/camera/draggable_map.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace {

// World units a second, over the whole press.
constexpr float kSlowestSwipe = 2;
constexpr float kGlidePerSwipeSpeed = 0.003f;
// World units a frame.
constexpr float kSlowestGlide = 0.05f;

} // namespace

DraggableMap& DraggableMap::Build(Camera& camera, float bottomY, float topY) {
    auto& map = camera.GetNode().Add<DraggableMap>();
    map.mapCamera = camera;
    map.bottomPosYTrans = Node::Create("Bottom Marker").At(0, bottomY);
    map.topPosYTrans = Node::Create("Top Marker").At(0, topY);
    // One full view height, so a drag across the whole screen moves the map by just that much. It
    // is read here, so the camera needs its size before Build.
    map.panSpeed = 2 * camera.OrthographicSize();
    return map;
}

// Keeps the view's edges, not its centre, within the markers: from 0 to 100 with size 10, the
// centre may go from 10 to 90. Dragging stays off until m_canMoveMap is set again.
void DraggableMap::Initialize() {
    m_canMoveMap = false;
    m_maxCamPosY = topPosYTrans->Position().y - mapCamera->OrthographicSize();
    m_minCamPosY = bottomPosYTrans->Position().y + mapCamera->OrthographicSize();
}

void DraggableMap::UpdateTouchInput() {
    if (!m_canMoveMap)
        return;
    // A frame that went unseen may have held the release, or another press.
    const std::uint64_t frame = Engine::Time::Frame();
    // Last frame 10 and now 11 is no gap, now 12 is one. The swipe is then dropped, and a finger
    // still down begins a new one below, so the map does not jump.
    if (std::exchange(m_lastInputFrame, frame) + 1 < frame && isSwiping) {
        isSwiping = false;
        velocity = 0;
    }

    const Engine::Pointer& pointer = Engine::Input::GetPointer();
    if (pointer.Began() || (pointer.IsDown() && !isSwiping))
        TouchBegan(pointer.position);
    else if (pointer.IsDown())
        PanCamera(pointer.position);
    else if (isSwiping)
        TouchEnded(pointer.position);
    else
        UpdateCamMovement();
}

void DraggableMap::TouchBegan(Vec2 touch) {
    touchStartPosY = touch.y;
    camStartPosY = CameraY();
    isSwiping = true;
    timeDelta = Engine::Time::Now();
    lastPanPosition = touch;
}

void DraggableMap::PanCamera(Vec2 newPanPosition) {
    // The difference is reversed so that the map follows the finger: dragging down moves the
    // camera up.
    MoveCameraTo(CameraY() + (lastPanPosition.y - newPanPosition.y) / Engine::Screen::Height() * panSpeed);
    lastPanPosition = newPanPosition;
}

void DraggableMap::TouchEnded(Vec2 /*touch*/) {
    isSwiping = false;
    const auto seconds = static_cast<float>(std::abs(Engine::Time::Now() - timeDelta));
    // Measures what the camera really moved, so a swipe against a bound yields no glide.
    const float speed = seconds > 0 ? (CameraY() - camStartPosY) / seconds : 0;
    // At panSpeed 20, a speed of 10 gives 0.6 units a frame, while 1.5 is too slow and gives 0.
    velocity = std::abs(speed) > kSlowestSwipe ? speed * panSpeed * kGlidePerSwipeSpeed : 0;
}

void DraggableMap::UpdateCamMovement() {
    if (isSwiping)
        return;
    velocity *= dragging;
    if (std::abs(velocity) < kSlowestGlide)
        velocity = 0;
    else
        MoveCameraTo(CameraY() + velocity);
}

void DraggableMap::CorrectCameraPosition() {
    MoveCameraTo(CameraY());
}

// With bounds crossed at 10 and 5, a y of 7 is raised to 10 and then cut to 5.
float DraggableMap::Bounded(float y) const {
    // Not std::clamp: on a map lower than the screen the bounds cross, and the upper one wins.
    return std::min(std::max(y, m_minCamPosY), m_maxCamPosY);
}

void DraggableMap::MoveCameraTo(float y) {
    GetNode().SetPosition({GetNode().Position().x, Bounded(y)});
}
