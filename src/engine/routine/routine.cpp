#include "engine/core/guard.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/component.h"

#include <vector>

namespace Engine {

using Detail::Fiber;
using Detail::Wait;

// A started routine and the chain of routines that it awaits. Only the innermost one is ever resumed, from a loop
// here, so deep or long chains cost no stack.
struct Detail::Fiber {
    Fiber(Component& component, Routine routine)
        : owner(component), epoch(component.m_routineEpoch), root(std::move(routine)), chain{{root.m_handle}} {}

    bool IsRunning() const { return !ended && owner && owner->m_routineEpoch == epoch; }

    bool IsDue(bool atEndOfFrame) const {
        if (wait.kind == Wait::Kind::EndOfFrame || atEndOfFrame)
            return wait.kind == Wait::Kind::EndOfFrame && atEndOfFrame;
        if (Time::Frame() == waitFrame)
            return false;
        switch (wait.kind) {
        case Wait::Kind::GameTime:
            return Time::Now() >= waitUntil;
        case Wait::Kind::RealTime:
            return Time::RealNow() >= waitUntil;
        case Wait::Kind::Condition:
            return wait.condition();
        default:
            return true;
        }
    }

    void Resume() {
        while (IsRunning()) {
            Link& link = chain.back();
            const bool isFirstStep = !std::exchange(link.hasRun, true);
            link.handle.resume();
            Routine::promise_type& promise = link.handle.promise();
            if (!link.handle.done()) {
                if (promise.wait.kind != Wait::Kind::Child)
                    return BeginWait(std::move(promise.wait));
                chain.push_back({promise.child});
                continue;
            }
            chain.pop_back();
            if (chain.empty()) {
                ended = true;
                if (promise.error)
                    std::rethrow_exception(promise.error);
            } else if (isFirstStep && !promise.error) {
                // Awaiting a routine is a wait like any other, even when that routine never waited.
                return BeginWait({});
            }
        }
    }

    void BeginWait(Wait next) {
        // Without this slack, rounding would make 30 frames fall just short of half a second.
        constexpr double kSlack = 1e-5;
        wait = std::move(next);
        waitFrame = Time::Frame();
        waitUntil = (wait.kind == Wait::Kind::RealTime ? Time::RealNow() : Time::Now()) + wait.seconds - kSlack;
    }

    // Runs a step of the routine; an exception ends it.
    template <class Step>
    void Guarded(Step step) {
        bool survived = false;
        Guard("a routine", owner, [&] {
            step();
            survived = true;
        });
        ended = ended || !survived;
    }

    struct Link {
        Routine::Handle handle;
        bool hasRun = false;
    };

    Ref<Component> owner;
    std::uint32_t epoch;
    Routine root;
    std::vector<Link> chain;
    Wait wait;
    std::uint64_t waitFrame = 0;
    double waitUntil = 0;
    bool ended = false;
};

namespace {

using Fibers = std::vector<std::shared_ptr<Fiber>>;

void ResumeAll(bool atEndOfFrame) {
    // Routines that start on the way have already had their step.
    const Fibers& fibers = RunState<Fibers>();
    for (std::size_t i = 0, count = fibers.size(); i < count; ++i) {
        Fiber& fiber = *fibers[i];
        fiber.Guarded([&] {
            if (fiber.IsRunning() && fiber.IsDue(atEndOfFrame))
                fiber.Resume();
        });
    }
}

} // namespace

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    const auto fiber = std::make_shared<Fiber>(owner, std::move(routine));
    RunState<Fibers>().push_back(fiber);
    fiber->Guarded([&] { fiber->Resume(); });
    return RoutineHandle{fiber};
}

void Scheduler::ResumeDue() {
    ResumeAll(false);
}

void Scheduler::ResumeEndOfFrame() {
    ResumeAll(true);
}

void Scheduler::Sweep() {
    // The frames die after the list is whole again, since their locals' destructors may start routines.
    Fibers ended;
    std::erase_if(RunState<Fibers>(), [&](const auto& fiber) {
        if (fiber->IsRunning())
            return false;
        ended.push_back(fiber);
        return true;
    });
}

Routine::~Routine() {
    if (m_handle)
        m_handle.destroy();
}

void Routine::await_suspend(Handle parent) const {
    parent.promise().wait = {Wait::Kind::Child};
    parent.promise().child = m_handle;
}

void Routine::await_resume() const {
    if (m_handle.promise().error)
        std::rethrow_exception(m_handle.promise().error);
}

Detail::Awaiter::Awaiter(Wait::Kind kind, float seconds, std::function<bool()> condition)
    : m_wait{kind, seconds, std::move(condition)} {}

void Detail::Awaiter::await_suspend(Routine::Handle routine) {
    routine.promise().wait = m_wait;
}

NextFrame::NextFrame() : Awaiter(Wait::Kind::NextFrame) {}
Seconds::Seconds(float seconds) : Awaiter(Wait::Kind::GameTime, seconds) {}
RealSeconds::RealSeconds(float seconds) : Awaiter(Wait::Kind::RealTime, seconds) {}
EndOfFrame::EndOfFrame() : Awaiter(Wait::Kind::EndOfFrame) {}
Until::Until(std::function<bool()> condition) : Awaiter(Wait::Kind::Condition, 0, std::move(condition)) {}

bool RoutineHandle::IsRunning() const {
    const auto fiber = m_fiber.lock();
    return fiber && fiber->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto fiber = m_fiber.lock())
        fiber->ended = true;
}

} // namespace Engine
