/*
 * Starts the services at a fixed time with a clean save, then runs frames until the remote
 * configuration has loaded, so that a constructed object is ready for use.
 */
#include "fuzz/configured_run.h"

#include "core/persistence/player_pref_consts.h"
#include "core/persistence/player_pref_utils.h"
#include "core/remote_config/remote_config_manager.h"

namespace Fuzz {

ConfiguredRun::ConfiguredRun() : m_services({.virtualStart = Platform::DateTime::Parse(kNow)}) {
    constexpr float kFrame = 1.0f / 60;
    ResetSave();
    RemoteConfigManager::Instance().Initialize();
    while (!RemoteConfigManager::Instance().HasInitialized()) {
        m_services.Tick(kFrame);
        m_world.Step(kFrame);
        // Lets background work finish within its frame, so that loading depends less on thread
        // timing.
        Engine::WorkerPool::WaitUntilAllIdle();
    }
}

ConfiguredRun::~ConfiguredRun() {
    m_services.Stop();
}

void ConfiguredRun::ResetSave() {
    PlayerPrefUtils::DeleteAll();
    PlayerPrefUtils::SetInt(PlayerPrefConsts::SAVE_HIGHEST_LEVEL, kHighestLevel);
}

} // namespace Fuzz
