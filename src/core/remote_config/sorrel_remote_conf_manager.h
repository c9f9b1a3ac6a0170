#pragma once

#include "engine/scene/component.h"

#include <string>
#include <string_view>

namespace Platform {
enum class FetchOutcome;
}

/// A small reader that copies three remote values into the preferences. It acts only where a scene holds it, and none
/// does: its "daily_reward" would replace the daily gift's cached text.
class SorrelRemoteConfManager : public Engine::Component {
public:
    static Engine::Ref<SorrelRemoteConfManager> Instance();

    void Awake() override;

    void InitSorrelRemoteConfig();
    void FetchComplete(Platform::FetchOutcome fetchTask);
    void SetParameterFromSorrel();

    /// Stores `data` unless it is empty, and returns what is then stored under the key.
    static std::string getDataAndSave2LocalString(std::string_view data, std::string_view key,
                                                  std::string_view defalutValue);
    static bool IsInternetConnection();
};
