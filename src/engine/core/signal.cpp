/*
 * Keeps listeners as shared slots in the order they were added. Every removal goes through
 * RemoveIf, which marks a slot as disconnected besides erasing it, so that a dispatch running on
 * its own copy of the list notices the change.
 */
#include "engine/core/signal.h"

#include "engine/core/guard.h"

#include <algorithm>

namespace Engine::Detail {

struct SignalBase::Slot {
    Ref<const Object> owner;
    MethodKey method;
    Listener listener;
    bool connected = true;
};

void SignalBase::Add(const Object* owner, MethodKey method, Listener listener) {
    // Slots whose owner is gone may linger until the next Add, which is why IsEmpty and Dispatch
    // check the owner themselves.
    RemoveIf([](const Slot& slot) { return !slot.owner; });
    const auto isSame = [&](const auto& slot) { return slot->owner.Get() == owner && slot->method == method; };
    // Lambdas all share the zero key and cannot be told apart, so connecting one twice makes it
    // run twice.
    if (method != MethodKey{} && std::ranges::any_of(m_slots, isSame))
        return;
    m_slots.push_back(std::make_shared<Slot>(Slot{owner, method, std::move(listener)}));
}

void SignalBase::Remove(const Object* owner, MethodKey method) {
    RemoveIf([&](const Slot& slot) { return slot.owner.Get() == owner && slot.method == method; });
}

void SignalBase::Disconnect(const Object* owner) {
    RemoveIf([&](const Slot& slot) { return slot.owner.Get() == owner; });
}

void SignalBase::Clear() {
    RemoveIf([](const Slot&) { return true; });
}

bool SignalBase::IsEmpty() const {
    return std::ranges::none_of(m_slots, [](const auto& slot) { return static_cast<bool>(slot->owner); });
}

void SignalBase::RemoveIf(const std::function<bool(const Slot&)>& matches) {
    std::erase_if(m_slots, [&](const auto& slot) {
        slot->connected = !matches(*slot);
        return !slot->connected;
    });
}

void SignalBase::Dispatch(const void* arguments) const {
    // Working on a copy lets a listener change the signal, or even destroy it.
    const auto slots = m_slots;
    for (const auto& slot : slots)
        if (slot->connected && slot->owner)
            Guard("a listener", slot->owner, [&] { slot->listener(arguments); });
}

} // namespace Engine::Detail
