// What a Tween handle stands for. Internal to the engine.
#pragma once

#include "engine/tween/tween.h"

#include <variant>

namespace Engine {

// An animation is a function of its time: Seek shows any moment. That one operation gives loops, eased sequences
// and the carry of leftover time from one step into the next.
class TweenAnimation {
public:
    struct Callback {
        Ref<const Object> owner;
        std::function<void()> function;

        void operator()() const;
    };

    TweenAnimation(Ref<const Object> animated, float seconds, Ease defaultEase)
        : target(animated), ease(defaultEase), m_seconds(std::max(seconds, 0.0f)) {}
    virtual ~TweenAnimation() = default;

    float TotalDuration() const;
    bool IsDead() const { return killed || !target; }
    bool IsComplete() const { return m_complete; }

    // `time` counts from before the delay.
    void Seek(float time);
    // Back to before the beginning. The start values that were read stay.
    void Rewind();

    Ref<const Object> target;
    std::variant<Ease, Curve> ease;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Callback onStart, onUpdate, onComplete;

    // Used by an animation that plays on its own, outside any sequence.
    float elapsed = 0;
    bool nested = false;
    bool realTime = false;
    bool paused = false;
    bool keepAlive = false;
    bool killed = false;

protected:
    // Reads the start values.
    virtual void Begin() {}
    // `progress` is eased, so it may lie outside 0 to 1.
    virtual void Show(float progress) = 0;
    virtual void ShowBeginning() { Show(0); }

    float m_seconds;

private:
    void ShowCycle(float fraction);

    int m_cycle = 0;
    bool m_begun = false;
    bool m_running = false;
    bool m_complete = false;
};

class PropertyAnimation final : public TweenAnimation {
public:
    // Sets the property for a progress.
    using Setter = std::function<void(float)>;

    // `begin` reads the start value and makes the setter.
    PropertyAnimation(Ref<const Object> animated, float seconds, std::function<Setter()> begin)
        : TweenAnimation(animated, seconds, Ease::OutQuad), m_begin(std::move(begin)) {}

private:
    void Begin() override { m_set = m_begin(); }
    void Show(float progress) override { m_set(progress); }

    std::function<Setter()> m_begin;
    Setter m_set;
};

class SequenceAnimation final : public TweenAnimation {
public:
    explicit SequenceAnimation(Ref<const Object> owner) : TweenAnimation(owner, 0, Ease::Linear) {}

    // An empty step is left out.
    void Append(std::shared_ptr<TweenAnimation> step);
    void Join(std::shared_ptr<TweenAnimation> step) { Insert(m_lastAppendedAt, std::move(step)); }
    void Insert(float at, std::shared_ptr<TweenAnimation> step);
    void AppendInterval(float seconds);

private:
    struct Step {
        float start;
        std::shared_ptr<TweenAnimation> animation;
    };

    void Show(float progress) override;
    void ShowBeginning() override;

    // By start time.
    std::vector<Step> m_steps;
    float m_lastAppendedAt = 0;
    float m_shownTime = 0;
};

} // namespace Engine
