// Takes the camera, and whatever travels with it, up to a ball that is out of sight and back down again.
#pragma once

#include "core/base_behaviour.h"

#include <vector>

class CameraMover : public BaseBehaviour {
public:
    enum class MovingState { IDLE, IDLE_FOCUS_AREA, MOVING_ON_FOCUS_AREA, MOVING_BACK };

    CameraMover(Ref<Node> camera, std::vector<Ref<Node>> movingItems);

    MovingState State() const { return m_state; }

    // Takes the present positions as the ones to come back to.
    void Configure();
    // The camera only ever goes up to a focus.
    void MoveOnFocusArea(Vec2 focusPosition);
    void MoveBack();

private:
    MovingState m_state = MovingState::IDLE;
    Ref<Node> m_cameraTrans;
    std::vector<Ref<Node>> m_movingItems;
    float m_oldCameraPosY = 0;
    std::vector<float> m_oldMovingItemsPosY;
};
