// The edge at which an exception from a hook, a routine or a callback stops, so that the frame can go on.
#pragma once

#include "engine/core/object.h"

#include <string>
#include <vector>

namespace Engine {

namespace Detail {
void ReportCurrentException(const char* what, Ref<const Object> owner);
}

// Runs `fn`. What it throws is logged with the owner's name and kept for TakeCaughtExceptions.
template <class Fn>
void Guard(const char* what, Ref<const Object> owner, Fn&& fn) {
    try {
        fn();
    } catch (...) {
        Detail::ReportCurrentException(what, owner);
    }
}

template <class Fn>
void Guard(const char* what, Fn&& fn) {
    Guard(what, nullptr, std::forward<Fn>(fn));
}

// The first few exceptions caught since the last call. Tests and the playtest driver fail on any.
std::vector<std::string> TakeCaughtExceptions();

} // namespace Engine
