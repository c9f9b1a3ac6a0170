// Bars with a text that creep towards a target, a step each frame.
#pragma once

#include "core/base_behaviour.h"

class ProgressBar : public Engine::Component {
public:
    void Configure(int maxProgress);
    // A lower target is shown at once.
    void UpdateProgress(int currentProgress);
    virtual void ChangeUIProgress(float value, int maxProgress);

    void Update() override;

    Ref<Text> progressText;
    Ref<Image> progressImage;
    float valueStep = 0.02f;
    // Once, when the bar shows full.
    Signal<> onComplete;

private:
    enum class State { Filling, Full };

    State m_state = State::Filling;
    float currentValue = 0;
    float targetValue = 0;
    int m_maxProgress = 100;
};

// Shows its value by the width of a sliced image, and as a day.
class SlicedProgressBar : public ProgressBar {
public:
    void ChangeUIProgress(float value, int maxProgress) override;

    Ref<Node> progressRectTransform;
    float maxProgressLength = 200;
};
