// One run of Flumo Rescue: the platform's services and the engine's world, stepped together. The window and the
// playtest driver each put their own loop around it.
#pragma once

#include "engine/scene/world.h"
#include "platform/services.h"

#include <functional>
#include <optional>
#include <string>

class Game {
public:
    // Throws Platform::SaveInUseError while another game runs on the same save.
    Game(const Platform::ServiceOptions& services, const Engine::World::Options& world);
    ~Game();

    // The first frame loads the splash, unless another scene has been asked for.
    void Frame(float seconds, const std::function<void()>& draw = {});
    void SetWindowFocus(bool hasFocus);
    bool WantsQuit() const { return m_world.WantsQuit(); }
    // A message about a damaged or unwritable save that the player has not been shown yet.
    std::optional<std::string> TakeSaveWarning();

private:
    void RefreshFocus();

    // The services outlive the world, whose last hooks may still save.
    Platform::Services m_services;
    Engine::World m_world;
    bool m_windowHasFocus = true;
};
