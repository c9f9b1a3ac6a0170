// Object is the base of everything that others may refer to; Ref is how they do it without dangling.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace Engine {

// A slot in the table of objects and that slot's generation, which goes up when its object dies.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const;
    bool operator==(const ObjectId&) const = default;
};

// Nodes and components are Objects. So is any plain class that owns signal connections or tweens.
// Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return m_id; }
    // Names the object in error lines.
    virtual std::string DebugName() const;

    // Wraps a callback that captures `this` and goes to someone who may live longer: after this object's death it
    // does nothing.
    template <class Fn>
    auto WhileAlive(Fn fn) const {
        return [id = m_id, fn = std::move(fn)](auto&&... args) mutable {
            if (id.IsAlive())
                fn(std::forward<decltype(args)>(args)...);
        };
    }

private:
    ObjectId m_id;
};

namespace Detail {
[[noreturn]] void ThrowEmptyRef(const char* where);
}

// A reference that reads as empty once its object is destroyed. Using an empty one throws.
// T may be incomplete, and may be an interface that the object implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<Object> U>
    requires std::convertible_to<U*, T*> Ref(U* object) : m_object(object), m_id(object ? object->Id() : ObjectId{}) {}
    template <class U>
    requires std::convertible_to<U*, T*> && std::derived_from<U, Object> Ref(U& object) : Ref(&object) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : m_object(other.Get()), m_id(other.m_id) {}

    T* Get() const { return m_id.IsAlive() ? m_object : nullptr; }
    T* operator->() const {
        if (!m_id.IsAlive())
            Detail::ThrowEmptyRef(__PRETTY_FUNCTION__);
        return m_object;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return m_id.IsAlive(); }

    // Empty when the object is not a U.
    template <class U>
    Ref<U> As() const {
        Ref<U> cast;
        cast.m_object = dynamic_cast<U*>(Get());
        cast.m_id = cast.m_object ? m_id : ObjectId{};
        return cast;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    template <class>
    friend class Ref;

    T* m_object = nullptr;
    ObjectId m_id;
};

} // namespace Engine
