/*
 * Keeps a table of scene builders for the run and changes scenes in two steps. Load only notes a
 * known name, so the code that asks for a change can finish its frame. BuildPending later makes
 * that name the active one, runs its builder and raises onLoaded.
 */
#include "engine/scene/scenes.h"

#include "engine/core/run_state.h"
#include "engine/scene/node.h"

#include <map>
#include <stdexcept>

namespace Engine::Scenes {

namespace {

struct Registry {
    std::map<std::string, std::function<void()>> builders;
    std::string active;
    std::string pending;
    std::uint64_t loads = 0;
    Signal<std::string> onLoaded;
};

Registry& State() {
    return RunState<Registry>();
}

} // namespace

void Register(std::string name, std::function<void()> build) {
    State().builders[std::move(name)] = std::move(build);
}

void Load(const std::string& name) {
    if (!State().builders.contains(name))
        throw std::out_of_range("there is no scene \"" + name + '"');
    State().pending = name;
}

const std::string& ActiveName() {
    return State().active;
}
std::uint64_t LoadCount() {
    return State().loads;
}

bool IsLoadPending() {
    return !State().pending.empty();
}
Signal<std::string>& OnLoaded() {
    return State().onLoaded;
}

void BuildPending() {
    Registry& state = State();
    // The request is cleared before the builder runs, so a Load made while building stays pending
    // for a later change.
    state.active = std::exchange(state.pending, {});
    ++state.loads;
    {
        const BuildScope scope;
        state.builders.at(state.active)();
    }
    state.onLoaded(state.active);
}

} // namespace Engine::Scenes
