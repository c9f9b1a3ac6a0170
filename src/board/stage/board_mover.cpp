/*
 * Scrolls the balls to a height worked out from the row count, and reports progress through a
 * state that its user polls and resets.
 */
#include "board/stage/board_mover.h"

#include "board/view/board_scaler.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kSecondsPerUnit = 0.1f;
}

float BoardMover::MoveToTop(int rows, Action callback) {
    m_state = BoardMoverState::MOVING;
    if (!boardTransform)
        boardTransform = GetNode().Find("Balls");

    const BoardScaler& scaler = BoardScaler::Instance();
    // With 14 rows, a minimum of 9 and 11 on screen this gives 3; with 5 rows it gives -2, a
    // target below zero.
    const int rowsAboveRest = std::max(rows, scaler.MinRowAppearInScreen()) - scaler.RowAppearInScreen();
    const float targetY = scaler.GetRowHeight() * static_cast<float>(rowsAboveRest);
    const float seconds = std::abs(targetY - boardTransform->Position().y) * kSecondsPerUnit;
    Tween::MoveY(boardTransform, targetY, seconds).SetEase(Ease::Linear).OnComplete(this, [this, callback] {
        m_state = BoardMoverState::REACHED;
        Invoke(callback);
    });
    return seconds;
}
