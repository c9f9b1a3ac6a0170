/*
 * Plays tweens from one list that owns them, while a Tween is only a weak handle to its animation.
 * Creating a tween puts it in the list; StepAll advances the elapsed time, seeks to it and then
 * sweeps out what is over or nested. The setters go through Configure, so on a tween that is gone
 * they do nothing, and they return the same handle for chaining. Killing only sets a flag, and the
 * removal waits for the sweep.
 */
#include "engine/tween/tween.h"

#include "engine/core/guard.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/tween/tween_animation.h"

#include <stdexcept>

namespace Engine {

namespace {

using Playing = std::vector<std::shared_ptr<TweenAnimation>>;

// A kept tween stays in the list after completing so that it can be restarted; a dead one goes in
// either case.
bool IsOver(const TweenAnimation& animation) {
    return animation.IsDead() || (animation.IsComplete() && !animation.keepAlive);
}

template <class Change>
Tween Configure(const Tween& tween, const std::weak_ptr<TweenAnimation>& animation, Change change) {
    // The lock keeps the animation alive until the change is done.
    if (const auto alive = animation.lock())
        change(*alive);
    return tween;
}

// Throws for a tween of another kind. Through Configure this happens only while the tween is
// alive.
SequenceAnimation& AsSequence(TweenAnimation& animation) {
    auto* sequence = dynamic_cast<SequenceAnimation*>(&animation);
    if (!sequence)
        throw std::logic_error("only a sequence takes steps");
    return *sequence;
}

// A sequence without steps whose completion is the callback, so a callback can be placed like any
// other step.
std::shared_ptr<TweenAnimation> CallbackStep(Ref<const Object> owner, std::function<void()> callback) {
    auto step = std::make_shared<SequenceAnimation>(owner);
    step->onComplete = {owner, std::move(callback)};
    return step;
}

} // namespace

Tween::Tween(std::shared_ptr<TweenAnimation> animation) : m_animation(animation) {
    // The handle took its weak reference first; the list now holds the owning pointer.
    RunState<Playing>().push_back(std::move(animation));
}

void Tween::StepAll() {
    Playing& playing = RunState<Playing>();
    // A tween made by a callback on the way takes its first step in the next frame.
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        // A callback may add a tween and make the list reallocate. The index and this reference to
        // the animation itself survive that, where an iterator would not.
        TweenAnimation& animation = *playing[i];
        // Nested tweens take no step of their own here. A kept tween that is complete rests until
        // something rewinds it.
        if (animation.nested || animation.paused || animation.IsComplete())
            continue;
        animation.elapsed += animation.realTime ? Time::RealDelta() : Time::Delta();
        // An exception ends the tween, or it would throw in every frame and whoever awaits it would wait for ever.
        bool survived = false;
        Guard("a tween", animation.target, [&] {
            animation.Seek(animation.elapsed);
            survived = true;
        });
        animation.killed = animation.killed || !survived;
    }
    // Nothing is erased during the loop above, or the indices and the count would no longer match
    // the list.
    std::erase_if(playing, [](const auto& animation) { return animation->nested || IsOver(*animation); });
}

void Tween::KillAll(Ref<const Object> target) {
    // Only marks, so the list keeps its shape even when a callback calls this in the middle of
    // StepAll. Nested tweens are passed over, whatever their target.
    for (const auto& animation : RunState<Playing>())
        if (!animation->nested && animation->target == target)
            animation->killed = true;
}

Tween Tween::Sequence(Ref<const Object> owner) {
    return Tween{std::make_shared<SequenceAnimation>(owner)};
}

Tween Tween::Append(Tween step) const {
    return Configure(*this, m_animation, [&](auto& self) { AsSequence(self).Append(step.m_animation.lock()); });
}

Tween Tween::Join(Tween step) const {
    return Configure(*this, m_animation, [&](auto& self) { AsSequence(self).Join(step.m_animation.lock()); });
}

Tween Tween::Insert(float atSeconds, Tween step) const {
    return Configure(*this, m_animation,
                     [&](auto& self) { AsSequence(self).Insert(atSeconds, step.m_animation.lock()); });
}

Tween Tween::AppendInterval(float seconds) const {
    return Configure(*this, m_animation, [&](auto& self) { AsSequence(self).AppendInterval(seconds); });
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
    // The callback gets the sequence's own target as its owner.
    return Configure(*this, m_animation,
                     [&](auto& self) { AsSequence(self).Append(CallbackStep(self.target, std::move(callback))); });
}

Tween Tween::InsertCallback(float atSeconds, std::function<void()> callback) const {
    return Configure(*this, m_animation, [&](auto& self) {
        AsSequence(self).Insert(atSeconds, CallbackStep(self.target, std::move(callback)));
    });
}

Tween Tween::SetEase(Ease ease) const {
    return Configure(*this, m_animation, [&](auto& self) { self.ease = ease; });
}

Tween Tween::SetEase(Curve curve) const {
    return Configure(*this, m_animation, [&](auto& self) { self.ease = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    // A negative delay counts as none.
    return Configure(*this, m_animation, [&](auto& self) { self.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    return Configure(*this, m_animation, [&](auto& self) {
        // Any negative number means for ever, and 0 still plays once.
        self.loops = loops < 0 ? kForever : std::max(loops, 1);
        self.loopType = type;
    });
}

Tween Tween::SetRealTime() const {
    return Configure(*this, m_animation, [](auto& self) { self.realTime = true; });
}

Tween Tween::KeepAlive() const {
    return Configure(*this, m_animation, [](auto& self) { self.keepAlive = true; });
}

Tween Tween::OnStart(Ref<const Object> owner, std::function<void()> callback) const {
    // A second call replaces the callback, here and in the two setters below.
    return Configure(*this, m_animation, [&](auto& self) { self.onStart = {owner, std::move(callback)}; });
}

Tween Tween::OnUpdate(Ref<const Object> owner, std::function<void()> callback) const {
    return Configure(*this, m_animation, [&](auto& self) { self.onUpdate = {owner, std::move(callback)}; });
}

Tween Tween::OnComplete(Ref<const Object> owner, std::function<void()> callback) const {
    return Configure(*this, m_animation, [&](auto& self) { self.onComplete = {owner, std::move(callback)}; });
}

Tween Tween::Pause() const {
    return Configure(*this, m_animation, [](auto& self) { self.paused = true; });
}

Tween Tween::Play() const {
    return Configure(*this, m_animation, [](auto& self) { self.paused = false; });
}

// Works from any point, also when paused. A completed tween must have been kept alive, or the
// sweep has already removed it and nothing happens.
void Tween::Restart() const {
    Configure(*this, m_animation, [](auto& self) {
        self.Rewind();
        self.elapsed = 0;
        self.paused = false;
    });
}

void Tween::Complete() const {
    Configure(*this, m_animation, [](auto& self) {
        // A tween that loops for ever has no end to seek to, so it is left running.
        if (!self.IsComplete() && self.loops != kForever)
            self.Seek(self.TotalDuration());
    });
}

void Tween::Kill() const {
    // Does not seek, so the value stays where the last step put it.
    Configure(*this, m_animation, [](auto& self) { self.killed = true; });
}

// A paused tween still counts as active; a kept one that is complete does not.
bool Tween::IsActive() const {
    const auto animation = m_animation.lock();
    return animation && !animation->IsDead() && !animation->IsComplete();
}

float Tween::Duration() const {
    const auto animation = m_animation.lock();
    // A tween that has left the list and is held by nobody else reports 0.
    return animation ? animation->TotalDuration() : 0;
}

} // namespace Engine
