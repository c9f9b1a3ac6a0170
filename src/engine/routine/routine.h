// Routines are coroutines that tell a story over many frames:
//
//     Routine Chest::DoOpen(int coins) {
//         co_await Seconds{0.5f};
//         co_await Until{[&] { return m_isTapped; }};
//         co_await DoCountUp(coins);
//     }
//
// Component::StartRoutine runs the first step at once. Every wait but EndOfFrame lasts at least one frame.
// Take arguments by value, and never make a capturing lambda a coroutine. g++ 12 destroys a lambda's by-value
// captures twice when the lambda is written inside a co_await expression: capture by reference there.
#pragma once

#include "engine/core/object.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace Engine {

class Component;

namespace Detail {

struct Fiber;

// What a suspended routine is waiting for.
struct Wait {
    enum class Kind { NextFrame, GameTime, RealTime, EndOfFrame, Condition, Child };

    Kind kind = Kind::NextFrame;
    float seconds = 0;
    std::function<bool()> condition;
};

} // namespace Detail

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Detail::Wait wait;
        Handle child;
        std::exception_ptr error;

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    // An awaited routine runs as a part of the one that awaits it, and stops with it.
    bool await_ready() const { return false; }
    void await_suspend(Handle parent) const;
    void await_resume() const;

private:
    friend struct Detail::Fiber;
    explicit Routine(Handle handle) : m_handle(handle) {}

    Handle m_handle;
};

namespace Detail {

class Awaiter {
public:
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine);
    void await_resume() const {}

protected:
    explicit Awaiter(Wait::Kind kind, float seconds = 0, std::function<bool()> condition = {});

private:
    Wait m_wait;
};

} // namespace Detail

struct NextFrame : Detail::Awaiter {
    NextFrame();
};

// Game time, which follows the time scale.
struct Seconds : Detail::Awaiter {
    explicit Seconds(float seconds);
};

struct RealSeconds : Detail::Awaiter {
    explicit RealSeconds(float seconds);
};

// Goes on after this frame is drawn.
struct EndOfFrame : Detail::Awaiter {
    EndOfFrame();
};

// Tests the condition once a frame, from the next frame on.
struct Until : Detail::Awaiter {
    explicit Until(std::function<bool()> condition);
};

// A started routine. Dropping the handle stops nothing; awaiting it waits for the routine's end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Detail::Fiber> fiber) : m_fiber(std::move(fiber)) {}

    bool IsRunning() const;
    // Allowed from inside the routine itself, which then ends at its next wait.
    void Stop() const;

    Until operator co_await() const {
        return Until{[handle = *this] { return !handle.IsRunning(); }};
    }

private:
    std::weak_ptr<Detail::Fiber> m_fiber;
};

} // namespace Engine
