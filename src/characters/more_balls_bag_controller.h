// The bag that offers extra balls when the player runs low. It can be tapped exactly while it is in view.
#pragma once

#include "core/base_behaviour.h"

class MoreBallsBagAnimation;
namespace Engine {
class BoxCollider;
}

class MoreBallsBagController : public BaseBehaviour {
public:
    enum class BagState { IDLE, DISAPPEAR };

    static MoreBallsBagController& Build(Node& parent);

    BagState State() const { return m_state; }

    void Configure();
    void AnimateAppear();
    void AnimateDisappear();

    Ref<MoreBallsBagAnimation> bagAnimation;
    Ref<Engine::BoxCollider> bagCollider;

private:
    void SetState(BagState state);

    BagState m_state = BagState::DISAPPEAR;
};
