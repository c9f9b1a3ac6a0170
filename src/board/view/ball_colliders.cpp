/*
 * Ties a pooled collider to its ball and cell, switches it on, and sizes the shape from one width.
 */
#include "board/view/ball_colliders.h"

#include "board/view/board_spawner.h"

void BaseCollider::Configure(Ref<BaseBallView> parent, int ballIndex) {
    m_parentBallView = parent;
    m_ballIndex = ballIndex;
    Enable();
}

void BaseCollider::Despawn() {
    BoardSpawner::Instance().Despawn(GetNode());
}

void BallCollider::ConfigureScale(float scale) {
    // The width is a diameter: 1 gives radius 0.5.
    m_collider.As<Engine::CircleCollider>()->SetRadius(scale / 2);
}

void RectBlockCollider::ConfigureScale(float scale) {
    m_collider.As<Engine::BoxCollider>()->SetSize({scale, scale});
}
