// Scrolls the balls so that their lowest row comes to rest at the same height after every turn.
#pragma once

#include "core/base_behaviour.h"

class BoardMover : public BaseBehaviour {
public:
    enum class BoardMoverState { IDLE, MOVING, REACHED };

    BoardMoverState State() const { return m_state; }
    void SetState(BoardMoverState state) { m_state = state; }

    // Returns how many seconds the scroll takes.
    float MoveToTop(int rows, Action callback = {});
    void Reset() { m_state = BoardMoverState::IDLE; }

    // The child "Balls" unless it is set.
    Ref<Node> boardTransform;

private:
    BoardMoverState m_state = BoardMoverState::IDLE;
};
