// An event with any number of listeners. A connection ends with its owner, so nobody has to clean up.
#pragma once

#include "engine/core/object.h"

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

namespace Detail {

// The bookkeeping of a Signal, which is the same whatever its arguments.
class SignalBase {
public:
    // Removes every listener of that owner.
    void Disconnect(const Object* owner);
    void Clear();
    bool IsEmpty() const;

protected:
    // Receives the arguments of one dispatch, with their types erased.
    using Listener = std::function<void(const void* arguments)>;
    // The bytes of a pointer to a member function; zero for a lambda.
    using MethodKey = std::pair<std::uintptr_t, std::uintptr_t>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        std::uintptr_t words[2]{};
        static_assert(sizeof method <= sizeof words);
        std::memcpy(words, &method, sizeof method);
        return {words[0], words[1]};
    }

    void Add(const Object* owner, MethodKey method, Listener listener);
    void Remove(const Object* owner, MethodKey method);
    void Dispatch(const void* arguments) const;

private:
    struct Slot;
    void RemoveIf(const std::function<bool(const Slot&)>& matches);

    std::vector<std::shared_ptr<Slot>> m_slots;
};

} // namespace Detail

// Listeners run in the order of their connection. During a dispatch, one that is connected waits for the next
// dispatch and one that is disconnected no longer runs.
template <class... Args>
class Signal : public Detail::SignalBase {
public:
    template <std::invocable<const Args&...> Fn>
    void Connect(const Object* owner, Fn fn) {
        Add(owner, {}, Erase(std::move(fn)));
    }

    // Connecting the same method of the same owner again changes nothing.
    template <class Owner, class Result, class Class, class... Params>
    void Connect(Owner* owner, Result (Class::*method)(Params...)) {
        Add(owner, KeyOf(method), Erase([owner, method](const Args&... args) { (owner->*method)(args...); }));
    }

    using SignalBase::Disconnect;
    template <class Result, class Class, class... Params>
    void Disconnect(const Object* owner, Result (Class::*method)(Params...)) {
        Remove(owner, KeyOf(method));
    }

    void operator()(const Args&... args) const {
        const Arguments arguments{args...};
        Dispatch(&arguments);
    }

private:
    using Arguments = std::tuple<const Args&...>;

    template <class Fn>
    static Listener Erase(Fn fn) {
        return [fn = std::move(fn)](const void* arguments) mutable {
            std::apply(fn, *static_cast<const Arguments*>(arguments));
        };
    }
};

} // namespace Engine
