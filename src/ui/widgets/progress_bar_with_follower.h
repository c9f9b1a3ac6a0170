// Keeps a marker at the leading edge of the filled Image on its node.
#pragma once

#include "core/base_behaviour.h"

class ProgressBarWithFollower : public Engine::Component {
public:
    // The follower is anchored to the edge where the fill starts.
    explicit ProgressBarWithFollower(Ref<Node> follower = {}) : followerPoint(follower) {}

    void Update() override;

    Ref<Node> followerPoint;

private:
    float m_oldFillAmount = 0;
};
