/*
 * Turns a moment in time into what an animation shows. Seek takes off the delay, splits the rest
 * into a cycle and a fraction, and sends the fraction through ShowCycle, which applies yoyo and
 * ease, to Show. A sequence turns that progress back into a time and seeks its steps, so nested
 * animations follow the same path. Callbacks may kill or rewind an animation midway, hence the
 * repeated state checks.
 */
#include "engine/tween/tween_animation.h"

#include "engine/core/guard.h"

#include <limits>
#include <ranges>

namespace Engine {

namespace {
// Summed frame times fall a hair short of the duration that they add up to.
constexpr float kSlack = 1e-5f;
constexpr float kEndless = std::numeric_limits<float>::infinity();
} // namespace

void TweenAnimation::Callback::operator()() const {
    // A copy runs, because a callback may replace itself.
    if (function && owner)
        Guard("a tween's callback", owner, std::function(function));
}

float TweenAnimation::TotalDuration() const {
    // Three loops of 2 seconds after a delay of 1 last 7; an endless tween of zero length lasts
    // just its delay.
    return loops == Tween::kForever && m_seconds > 0 ? kEndless : delay + m_seconds * static_cast<float>(loops);
}

void TweenAnimation::Seek(float time) {
    if (IsDead() || (!m_running && time < delay - kSlack))
        return;
    const bool wasComplete = m_complete;
    // m_begun survives a Rewind, so onStart and the reading of start values happen once, however
    // often the animation replays.
    if (!std::exchange(m_running, true) && !std::exchange(m_begun, true)) {
        onStart();
        Begin();
    }

    const bool atEnd = time >= TotalDuration() - kSlack;
    // With a delay of 1, a length of 2 and 3 loops, time 6 gives 2.5: the third cycle, half done.
    // At the end the time may be infinite, which could not be cast to int.
    const float cycles = atEnd || m_seconds == 0 ? 0 : std::max(time - delay, 0.0f) / m_seconds;
    const int cycle = atEnd ? std::max(loops, 1) - 1 : static_cast<int>(cycles);
    // A cycle that was jumped over is still shown to its end, so that the steps of a sequence
    // finish and run their callbacks.
    while (m_cycle < cycle && !IsDead()) {
        ShowCycle(1);
        ++m_cycle;
        if (loopType == LoopType::Restart && !IsDead())
            ShowBeginning();
    }
    m_cycle = cycle;
    if (!IsDead())
        ShowCycle(atEnd ? 1 : cycles - static_cast<float>(cycle));
    // A step's callback may have killed, restarted or completed this animation.
    if (IsDead() || !m_running || m_complete != wasComplete)
        return;
    m_complete = atEnd;
    onUpdate();
    if (atEnd && !wasComplete)
        onComplete();
}

void TweenAnimation::ShowCycle(float fraction) {
    if (loopType == LoopType::Yoyo && m_cycle % 2 == 1)
        fraction = 1 - fraction;
    const Curve* curve = std::get_if<Curve>(&ease);
    // The end is exactly 1, whatever value a curve's last key has.
    if (fraction >= 1 || !curve)
        return Show(fraction >= 1 ? 1 : Evaluate(std::get<Ease>(ease), fraction));
    Show(curve->Evaluate(curve->Keys().empty() ? fraction : fraction * curve->Keys().back().time));
}

void TweenAnimation::Rewind() {
    if (m_running && !IsDead())
        ShowBeginning();
    m_cycle = 0;
    m_running = false;
    m_complete = false;
}

void SequenceAnimation::Append(std::shared_ptr<TweenAnimation> step) {
    // Noted before Insert moves m_seconds on, so that Join finds where this step starts.
    m_lastAppendedAt = m_seconds;
    Insert(m_seconds, std::move(step));
}

void SequenceAnimation::Insert(float at, std::shared_ptr<TweenAnimation> step) {
    if (!step)
        return;
    step->nested = true;
    // A sequence has an end, so nothing in it can loop for ever.
    step->loops = std::max(step->loops, 1);
    m_seconds = std::max(m_seconds, at + step->TotalDuration());
    m_steps.insert(std::ranges::upper_bound(m_steps, at, {}, &Step::start), {at, std::move(step)});
}

void SequenceAnimation::AppendInterval(float seconds) {
    m_lastAppendedAt = m_seconds;
    m_seconds += std::max(seconds, 0.0f);
}

void SequenceAnimation::Show(float progress) {
    const float time = Clamp01(progress) * m_seconds;
    const float before = std::exchange(m_shownTime, time);
    // Going back, later steps are undone first, so the earliest of several on one property has the
    // last word.
    if (time < before) {
        for (const Step& step : m_steps | std::views::reverse) {
            if (step.start > time)
                step.animation->Rewind();
            else if (step.start + step.animation->TotalDuration() > time)
                step.animation->Seek(time - step.start);
        }
        return;
    }
    // Uses an index and a copy of the step, because a callback may add steps. A changed
    // m_shownTime means that a callback moved the sequence.
    for (std::size_t i = 0; i < m_steps.size() && !IsDead() && m_shownTime == time; ++i)
        if (const Step step = m_steps[i]; !step.animation->IsComplete())
            step.animation->Seek(progress >= 1 ? kEndless : time - step.start);
}

void SequenceAnimation::ShowBeginning() {
    m_shownTime = 0;
    for (const Step& step : m_steps | std::views::reverse)
        step.animation->Rewind();
}

} // namespace Engine
