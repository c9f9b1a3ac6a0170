// A bar that fills by points through a table of marks, step by step, and reports each mark that it passes.
#pragma once

#include "core/base_behaviour.h"

class GUICustomMarkProgress : public BaseBehaviour {
public:
    explicit GUICustomMarkProgress(Ref<Image> bar = {}) : progressBar(bar) {}

    // The marks' points, ascending, and the fill at each. It drops all listeners, so connect afterwards.
    void Configure(std::vector<int> pointArray, std::vector<float> progressArray, int startPoint);
    void UpdateProgress(int currentPoint);
    float GetTargetProgress(int point) const;

    // With the index of the mark.
    using OnPassMark = Signal<int>;
    // With the first mark not yet passed, or 0 when all are.
    using OnAnimateCompleted = Signal<int>;

    Ref<Image> progressBar;
    OnPassMark onPassMark;
    OnAnimateCompleted onAnimateCompleted;

private:
    Routine DoAnimate(float target);
    void PassMarksUpTo(float progress);
    int NextMark() const;

    std::vector<int> m_pointArray;
    std::vector<float> m_progressArray;
    std::vector<bool> m_bypassMarkStateArray;
    RoutineHandle m_animation;
};
