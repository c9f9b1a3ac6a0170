// Counts the target balls that leave the board, and tells when there are enough to win.
#pragma once

#include "board/model/ball_type.h"
#include "core/base_behaviour.h"

#include <vector>

class BaseBallView;

class GoalInspector {
public:
    GoalInspector(BallType targetBallType, int targetAmount)
        : m_targetBallType(targetBallType), m_targetTotalAmount(targetAmount) {}

    BallType TargetBallType() const { return m_targetBallType; }
    int TotalAmount() const { return m_targetTotalAmount; }
    int CollectedAmount() const { return m_collectedAmount; }

    /// Counts the ball if it is of the target kind.
    void CheckIfBeTargetBall(const BaseBallView& ballView);
    bool CheckIfReachGoalWithThoseBalls(const std::vector<Ref<BaseBallView>>& damagedBalls) const;
    bool DidReachFinalTarget() const { return m_collectedAmount >= m_targetTotalAmount; }

    /// The new count and the ball's world position.
    Signal<int, Vec2> onGotTargetBall;

private:
    BallType m_targetBallType;
    int m_targetTotalAmount;
    int m_collectedAmount = 0;
};
