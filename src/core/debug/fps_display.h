// Measures the frame rate, smoothed over about ten frames. It draws nothing.
#pragma once

#include "core/base_behaviour.h"
#include "engine/core/time.h"

class FPSDisplay : public Engine::Component {
public:
    float FPS() const { return m_fps; }

    void Update() override {
        m_deltaTime += (Engine::Time::RealDelta() - m_deltaTime) * kSmoothing;
        m_fps = m_deltaTime > 0 ? 1 / m_deltaTime : 0;
    }

private:
    static constexpr float kSmoothing = 0.1f;

    float m_deltaTime = 0;
    float m_fps = 0;
};
