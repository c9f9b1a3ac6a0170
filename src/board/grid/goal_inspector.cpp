/*
 * Keeps a running count of one ball type, and can test the goal against a batch of balls without
 * counting them.
 */
#include "board/grid/goal_inspector.h"

#include "board/view/base_ball_view.h"

void GoalInspector::CheckIfBeTargetBall(const BaseBallView& ballView) {
    if (ballView.Type() != m_targetBallType)
        return;
    ++m_collectedAmount;
    onGotTargetBall(m_collectedAmount, ballView.GetNode().Position());
}

bool GoalInspector::CheckIfReachGoalWithThoseBalls(const std::vector<Ref<BaseBallView>>& damagedBalls) const {
    const auto isTarget = [this](const Ref<BaseBallView>& ball) { return ball->Type() == m_targetBallType; };
    // With 3 collected, 2 matches and a goal of 5, this is true.
    return m_collectedAmount + std::ranges::count_if(damagedBalls, isTarget) >= m_targetTotalAmount;
}
