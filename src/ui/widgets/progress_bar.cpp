/*
 * Moves the shown fraction towards the target by one step a frame and redraws it through the
 * virtual ChangeUIProgress, so a subclass changes the look alone. Configure starts a new run and
 * lets onComplete fire again.
 */
#include "ui/widgets/progress_bar.h"

#include "engine/text/text.h"
#include "engine/ui/image.h"

#include <fmt/format.h>

namespace {

int Percent(float value) {
    return static_cast<int>(value * 100);
}

} // namespace

void ProgressBar::Configure(int maxProgress) {
    m_state = State::Filling;
    currentValue = targetValue = 0;
    m_maxProgress = maxProgress;
}

void ProgressBar::UpdateProgress(int currentProgress) {
    targetValue = static_cast<float>(currentProgress) / static_cast<float>(m_maxProgress);
}

void ProgressBar::Update() {
    currentValue += valueStep;
    // Snapping lands exactly on the target, which the comparison with 1 below needs. With a target
    // of 0.05 and a step of 0.02 the bar shows 0.02 and then 0.05.
    if (targetValue - currentValue < valueStep)
        currentValue = targetValue;
    ChangeUIProgress(currentValue, m_maxProgress);

    if (currentValue == 1 && std::exchange(m_state, State::Full) == State::Filling)
        onComplete();
}

void ProgressBar::ChangeUIProgress(float value, int) {
    progressImage->SetFillAmount(value);
    progressText->SetText(fmt::format("{}%", Percent(value)));
}

void SlicedProgressBar::ChangeUIProgress(float value, int maxProgress) {
    progressRectTransform->Sized(maxProgressLength * value, progressRectTransform->Size().y);
    progressText->SetText(fmt::format("Day {}/{}", Percent(value), maxProgress));
}
