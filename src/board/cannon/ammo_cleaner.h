// Fires the balls left over at a win into the sky, where they pop for points.
#pragma once

#include "core/base_behaviour.h"

class BaseBallView;

class AmmoCleaner : public BaseBehaviour {
public:
    enum class CleanerState { IDLE, CLEANING };

    // Idle again once the last ball is launched; that ball may still be in the air.
    CleanerState State() const { return m_state; }
    void Clean(Vec2 inventoryPos, int amount);

private:
    Routine DoClean(int amount);
    Routine DoShootBall(Ref<BaseBallView> ballView, Vec2 targetPos);

    CleanerState m_state = CleanerState::IDLE;
    int counter = 0;
    Vec2 m_InventoryPos{};
    int m_BallScore = 0;
    int m_BallSpeed = 0;
};
