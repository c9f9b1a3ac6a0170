// Scenes by name. A scene is a function that builds its top-level nodes.
#pragma once

#include "engine/core/signal.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Engine::Scenes {

void Register(std::string name, std::function<void()> build);
// Replaces the scene at the end of the frame. Throws for an unknown name.
void Load(const std::string& name);
const std::string& ActiveName();
// How many scenes have been built in this run.
std::uint64_t LoadCount();
bool IsLoadPending();
// Raised with the name after the new scene's Awake hooks and before its Start hooks.
Signal<std::string>& OnLoaded();

// Only the World calls this, once the old scene is gone.
void BuildPending();

} // namespace Engine::Scenes
