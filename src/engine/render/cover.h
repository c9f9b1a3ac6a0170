// A curtain over a change of scene, such as a loading screen or a closing transition: what lies on its node is the
// curtain. An opaque one, while the first piece on it is drawn wholly opaque over the whole frame, hides all that is
// drawn before it, which is then left out of the frame and its pages made ready behind it by the plan of pages
// (Residency). While it is shown, the renderer tells it how many of the pages that it hides are not ready yet, so
// that it can hold until the scene behind it can be shown without a pause. One that is not opaque hides no page: the
// first frame of a scene built behind it has its pages before it is drawn.
#pragma once

#include "engine/render/draw_state.h"
#include "engine/routine/routine.h"

#include <cstddef>

namespace Engine {

class Cover : public DrawModifier {
public:
    // `longestHoldSeconds` of real time is the most that it waits for pages before it opens.
    Cover(bool isOpaque, float longestHoldSeconds) : m_isOpaque(isOpaque), m_longestHold(longestHoldSeconds) {}

    bool IsOpaque() const { return m_isOpaque; }
    float LongestHold() const { return m_longestHold; }
    // Pages that it hides which are not ready yet; 0 while it is not shown.
    std::size_t Waiting() const { return m_waiting; }
    // By the renderer that draws it.
    void Tell(std::size_t waiting) { m_waiting = waiting; }

    // Every cover that is shown now.
    static const std::vector<Ref<Cover>>& Shown();

    void Modify(DrawState& state) const override { state.cover = this; }
    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_isOpaque;
    float m_longestHold;
    std::size_t m_waiting = 0;
};

// Before a cover opens: waits until no cover that is shown has pages waiting, or for the longest hold of those that
// have; not at all, not even a frame, where none has, as where nothing draws them.
struct UntilCoversMayOpen : Until {
    UntilCoversMayOpen();
    bool await_ready() const { return m_mayOpen; }

private:
    bool m_mayOpen;
};

} // namespace Engine
