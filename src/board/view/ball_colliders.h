// What the aim ray hits in an occupied cell: a shape that knows its cell and the ball in it.
#pragma once

#include "core/base_behaviour.h"
#include "engine/physics/collider.h"

class BaseBallView;

class BaseCollider : public BaseBehaviour {
public:
    explicit BaseCollider(Engine::Collider& collider) : m_collider(collider) {}

    void Configure(Ref<BaseBallView> parent, int ballIndex);
    /// `scale` is the width to give the shape.
    virtual void ConfigureScale(float /*scale*/) {}

    /// Empty for the roof.
    Ref<BaseBallView> RootBallView() const { return m_parentBallView; }
    /// The roof's colliders hold minus their column.
    int BallIndex() const { return m_ballIndex; }
    void SetBallIndex(int index) { m_ballIndex = index; }

    void Enable() { m_collider->SetEnabled(true); }
    void Disable() { m_collider->SetEnabled(false); }
    void Despawn();

protected:
    Ref<Engine::Collider> m_collider;

private:
    int m_ballIndex = 0;
    Ref<BaseBallView> m_parentBallView;
};

/// The circle on which a shot comes to rest.
class BallCollider : public BaseCollider {
public:
    explicit BallCollider(Engine::CircleCollider& circle) : BaseCollider(circle) {}
    void ConfigureScale(float scale) override;
};

/// The square that a shot bounces off.
class RectBlockCollider : public BaseCollider {
public:
    explicit RectBlockCollider(Engine::BoxCollider& box) : BaseCollider(box) {}
    void ConfigureScale(float scale) override;
};
