// A level's score, and the combo that multiplies what a ball is worth.
#pragma once

#include "board/model/ball_stats.h"

class ScoreSystem {
public:
    static constexpr float FACTOR_DEPEND_ON_COMBO = 0.5f;

    float CurrentScore() const { return m_currentScore; }
    int CurrentCombo() const { return m_currentCombo; }

    void GotCombo() { ++m_currentCombo; }
    void LostCombo() { m_currentCombo = 0; }
    void AddScore(float score) { m_currentScore += score; }

    /// The second combo in a row doubles the score, and each further one adds a half.
    float GetScoreFactorBaseOnCombo() const {
        return m_currentCombo < 2 ? 1 : 2 + FACTOR_DEPEND_ON_COMBO * static_cast<float>(m_currentCombo - 2);
    }
    float GetPoppingBallScore(const BallStats& ballStats) const {
        return static_cast<float>(ballStats.Score()) * GetScoreFactorBaseOnCombo();
    }
    float GetDroppingBallScore(const BallStats& ballStats) const { return GetPoppingBallScore(ballStats); }

private:
    float m_currentScore = 0;
    int m_currentCombo = 0;
};
