// The run's services by their type.
#pragma once

#include "engine/core/object.h"
#include "engine/core/run_state.h"
#include "engine/core/type_name.h"

#include <map>
#include <stdexcept>
#include <typeindex>

namespace ScreenMgr {

// Holds one service per type. Register files each object under its static type T, so one passed
// through a base reference is found under that base. The constructor throws std::logic_error while
// another instance is alive, however that one was made, and the destructor lifts the ban.
class ServiceLocator {
public:
    static ServiceLocator& Instance() { return Engine::RunState<ServiceLocator>(); }

    ServiceLocator() {
        if (std::exchange(s_exists, true))
            throw std::logic_error("There can be only one instance of a the Services class. It is a singleton...");
    }
    ~ServiceLocator() { s_exists = false; }
    ServiceLocator(const ServiceLocator&) = delete;
    ServiceLocator& operator=(const ServiceLocator&) = delete;

    template <std::derived_from<Engine::Object> T>
    void Register(T& service, bool overwrite) {
        // A second registration for T throws unless `overwrite` is set, in which case it replaces
        // the entry.
        if (!overwrite && services.contains(typeid(T)))
            throw std::logic_error("A service of that name (" + Engine::TypeName(typeid(T)) +
                                   ")  has already been registered!");
        services[typeid(T)] = service;
    }

private:
    static inline bool s_exists = false;

    std::map<std::type_index, Engine::Ref<Engine::Object>> services;
};

} // namespace ScreenMgr
