// Makes its node squash and stretch again and again, to draw the eye to a button.
#pragma once

#include "core/base_behaviour.h"

class PingPongButton : public Engine::Component {
public:
    void Start() override { PlayPingPong(); }
    // Replaces the pulse that is running.
    void PlayPingPong();
    void Configure(bool canPlayAnimation);

private:
    Tween m_pingPongSeq;
    Vec2 m_restingScale{1, 1};
};
