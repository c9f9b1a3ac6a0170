/*
 * Raises the camera and its companions by one shared distance, and later returns each to the
 * height stored by Configure. Configure must therefore run before the first move.
 */
#include "board/stage/camera_mover.h"

#include "board/view/board_scaler.h"

namespace {
// How far above the middle of the view the focused ball ends up.
constexpr float kFocusRowsAboveCentre = 4;
constexpr float kRiseSecondsPerUnit = 0.15f;
constexpr float kReturnSeconds = 0.5f;
} // namespace

CameraMover::CameraMover(Ref<Node> camera, std::vector<Ref<Node>> movingItems)
    : m_cameraTrans(camera), m_movingItems(std::move(movingItems)) {}

void CameraMover::Configure() {
    m_oldCameraPosY = m_cameraTrans->Position().y;
    // Cleared so that a second Configure does not leave old heights in front of the new ones.
    m_oldMovingItemsPosY.clear();
    for (const Ref<Node>& item : m_movingItems)
        m_oldMovingItemsPosY.push_back(item->Position().y);
    m_state = MovingState::IDLE;
}

void CameraMover::MoveOnFocusArea(Vec2 focusPosition) {
    // With the ball at 30 and rows 1 high, the camera goes to 26.
    const float targetY = focusPosition.y - kFocusRowsAboveCentre * BoardScaler::Instance().GetRowHeight();
    const float distance = targetY - m_cameraTrans->Position().y;
    // The state stays as it was here, so IDLE_FOCUS_AREA does not follow.
    if (distance < 0)
        return;

    const auto raise = [distance](Ref<Node> node) {
        // An earlier tween would keep pulling the node towards its own target.
        Tween::KillAll(node);
        return Tween::MoveY(node, node->Position().y + distance, distance * kRiseSecondsPerUnit).SetEase(Ease::OutExpo);
    };
    m_state = MovingState::MOVING_ON_FOCUS_AREA;
    raise(m_cameraTrans).OnComplete(this, [this] { m_state = MovingState::IDLE_FOCUS_AREA; });
    for (const Ref<Node>& item : m_movingItems)
        raise(item);
}

void CameraMover::MoveBack() {
    m_state = MovingState::MOVING_BACK;
    Tween::MoveY(m_cameraTrans, m_oldCameraPosY, kReturnSeconds).OnComplete(this, [this] {
        m_state = MovingState::IDLE;
    });
    // Heights are matched to items by index; at() throws if Configure has not stored them.
    for (std::size_t i = 0; i < m_movingItems.size(); ++i)
        Tween::MoveY(m_movingItems[i], m_oldMovingItemsPosY.at(i), kReturnSeconds);
}
