/*
 * Turns points into a fill by interpolating between marks, and steps the bar towards it in a
 * routine. Configure sets the fill at once; UpdateProgress then animates from wherever the bar
 * stands, reporting marks on the way and the next open mark at the end.
 */
#include "ui/widgets/gui_custom_mark_progress.h"

#include "engine/ui/image.h"

#include <algorithm>

namespace {

constexpr float kFillStep = 0.015f;
constexpr float kStepSeconds = 0.01f;

} // namespace

void GUICustomMarkProgress::Configure(std::vector<int> pointArray, std::vector<float> progressArray, int startPoint) {
    m_animation.Stop();
    m_pointArray = std::move(pointArray);
    m_progressArray = std::move(progressArray);
    m_bypassMarkStateArray.assign(m_progressArray.size(), false);
    onPassMark.Clear();
    onAnimateCompleted.Clear();
    progressBar->SetFillAmount(GetTargetProgress(startPoint));
}

void GUICustomMarkProgress::UpdateProgress(int currentPoint) {
    // Two at once would pull the bar back and forth, and might leave it at the older target.
    m_animation.Stop();
    m_animation = StartRoutine(DoAnimate(GetTargetProgress(currentPoint)));
}

float GUICustomMarkProgress::GetTargetProgress(int point) const {
    const std::size_t count = std::min(m_pointArray.size(), m_progressArray.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (m_pointArray[i] > point)
            continue;
        // At or beyond the last mark the bar is full, whatever fill the table gives for it.
        if (i + 1 == count)
            return 1;
        // Goes on to the last mark at or below the point, so marks with equal points never make
        // the divisor below zero.
        if (m_pointArray[i + 1] <= point)
            continue;
        const double from = m_pointArray[i];
        // With points 0, 100, 300 and fills 0, 0.25, 1, a point of 150 has a share of 50 / 200 =
        // 0.25 and a fill of 0.4375.
        const auto share = static_cast<float>((point - from) / (m_pointArray[i + 1] - from));
        return std::min(std::lerp(m_progressArray[i], m_progressArray[i + 1], share), 1.0f);
    }
    // The point lies below the first mark, or there are no marks.
    return 0;
}

Routine GUICustomMarkProgress::DoAnimate(float target) {
    float current = progressBar->FillAmount();
    while (current != target) {
        current += current < target ? kFillStep : -kFillStep;
        // Landing exactly on the target is what ends the loop; bare steps could swing around it
        // forever. From 0 to 0.04 the bar goes to 0.015, then snaps from 0.03 to 0.04.
        if (std::abs(current - target) <= kFillStep)
            current = target;
        progressBar->SetFillAmount(current);
        PassMarksUpTo(current);
        if (current != target)
            co_await Seconds{kStepSeconds};
    }
    onAnimateCompleted(NextMark());
}

void GUICustomMarkProgress::PassMarksUpTo(float progress) {
    for (int i = 0; i < std::ssize(m_progressArray); ++i) {
        // Only Configure resets the flags, so a bar that falls back and rises again does not
        // report a mark twice.
        if (m_progressArray[i] <= progress && !m_bypassMarkStateArray[i]) {
            m_bypassMarkStateArray[i] = true;
            onPassMark(i);
        }
    }
}

int GUICustomMarkProgress::NextMark() const {
    const auto next = std::find(m_bypassMarkStateArray.begin(), m_bypassMarkStateArray.end(), false);
    return next == m_bypassMarkStateArray.end() ? 0 : static_cast<int>(next - m_bypassMarkStateArray.begin());
}
