/*
 * Fetches remote values once, when the component wakes, and copies those of three keys into the
 * preferences. Awake starts the fetch, its outcome is posted through the dispatcher to
 * FetchComplete, and a successful one is activated and then stored key by key. The table of keys
 * and defaults drives both ends, the defaults given to the client and the final copying.
 */
#include "core/remote_config/sorrel_remote_conf_manager.h"

#include "core/const.h"
#include "core/logger.h"
#include "core/persistence/player_pref_utils.h"
#include "core/remote_config/fetch_report.h"
#include "core/utils.h"
#include "engine/core/dispatcher.h"
#include "engine/core/run_state.h"
#include "engine/scene/node.h"

using Platform::GetRemoteConfigClient;

namespace {

constexpr std::pair<const char*, const char*> kKeysAndDefaults[] = {
    {Const::RM_SALEOFF, Const::RM_SALEOFF_DEFAULT_DATA},
    {Const::RM_DAILY_REWARD, Const::RM_DAILY_REWARD_DEFAULT_DATA},
    {Const::RM_LEVEL_REWARD, Const::RM_LEVEL_REWARD_DEFAULT_DATA},
};

// Returned by reference because Awake assigns through it; Instance reads the same slot.
Engine::Ref<SorrelRemoteConfManager>& Recorded() {
    return Engine::RunState<Engine::Ref<SorrelRemoteConfManager>>();
}

} // namespace

Engine::Ref<SorrelRemoteConfManager> SorrelRemoteConfManager::Instance() {
    return Recorded();
}

void SorrelRemoteConfManager::Awake() {
    // A later instance gives way to the recorded one, and returns before it can start a second
    // fetch.
    if (Recorded()) {
        GetNode().Destroy();
        return;
    }
    GetNode().KeepAcrossScenes();
    Recorded() = this;
    InitSorrelRemoteConfig();
}

void SorrelRemoteConfManager::InitSorrelRemoteConfig() {
    GetRemoteConfigClient().SetDefaults({std::begin(kKeysAndDefaults), std::end(kKeysAndDefaults)});
#ifndef NDEBUG
    GetRemoteConfigClient().SetDeveloperMode(true);
#endif
    const auto complete = WhileAlive([this](Platform::FetchOutcome outcome) { FetchComplete(outcome); });
    GetRemoteConfigClient().Fetch(0, [complete](Platform::FetchOutcome outcome) {
        // The outcome is bound by value, so the posted call does not depend on this callback's
        // arguments still existing.
        Engine::Dispatcher::Post(std::bind_front(complete, outcome));
    });
}

void SorrelRemoteConfManager::FetchComplete(Platform::FetchOutcome fetchTask) {
    if (!ReportFetch(fetchTask, GetRemoteConfigClient().Info()))
        return;
    // Has to come before the values are read below; a failed fetch returns earlier and leaves the
    // preferences as they were.
    GetRemoteConfigClient().ActivateFetched();
    Logger::d("Remote data loaded and ready.");
    SetParameterFromSorrel();
}

// The try block spans the whole loop: if the second key throws, the first stays stored and the
// third is skipped.
void SorrelRemoteConfManager::SetParameterFromSorrel() try {
    for (const auto& [key, defaultValue] : kKeysAndDefaults)
        getDataAndSave2LocalString(GetRemoteConfigClient().GetValue(key), key, defaultValue);
} catch (const std::exception& error) {
    Logger::e(error.what());
}

std::string SorrelRemoteConfManager::getDataAndSave2LocalString(std::string_view data, std::string_view key,
                                                                std::string_view defalutValue) {
    // An empty value does not overwrite what an earlier run stored.
    if (!data.empty())
        PlayerPrefUtils::SetString(key, data);
    return PlayerPrefUtils::GetString(key, defalutValue);
}

bool SorrelRemoteConfManager::IsInternetConnection() {
    return Zorvik::Utils::CheckIfHasInternet();
}
