// The services and the shipped remote configuration without any scene, for a player with every event unlocked.
#pragma once

#include "engine/scene/world.h"
#include "platform/services.h"

namespace Fuzz {

class ConfiguredRun {
public:
    static constexpr int kHighestLevel = 99;
    static constexpr const char* kNow = "2027-01-04T10:00:00";

    ConfiguredRun();
    ~ConfiguredRun();

    // Leaves nothing but the highest level, so that an input does the same whatever came before it.
    void ResetSave();

private:
    Platform::Services m_services;
    Engine::World m_world;
};

} // namespace Fuzz
