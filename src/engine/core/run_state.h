// State that would be a static variable, but starts afresh with every run of the game.
#pragma once

#include <functional>
#include <memory>

namespace Engine {

namespace Detail {
void AtEndOfRun(std::function<void()> cleanUp);
}

// The run's one T, made on first use. Main thread only.
template <class T>
T& RunState() {
    static std::unique_ptr<T> state;
    if (!state) {
        state = std::make_unique<T>();
        Detail::AtEndOfRun([] { state.reset(); });
    }
    return *state;
}

// Destroys every RunState, the newest first. The World does this when it ends.
void ResetRunState();

} // namespace Engine
