// Reports a frame of work for a number of spike balls. The balls switch by themselves.
#pragma once

#include "core/base_behaviour.h"

#include <vector>

class SwitchSpikeBallView;

class SwitchSpikeBallsController : public BaseBehaviour {
public:
    enum class TransformState { PROCESSING, IDLE };

    TransformState State() const { return m_state; }

    void TransformSpikes(const std::vector<Ref<SwitchSpikeBallView>>& switchSpikeBallViews) {
        if (!switchSpikeBallViews.empty())
            StartRoutine(DoTransformSpikes());
    }

private:
    Routine DoTransformSpikes() {
        m_state = TransformState::PROCESSING;
        co_await NextFrame{};
        m_state = TransformState::IDLE;
    }

    TransformState m_state = TransformState::IDLE;
};
