// A fixture with the platform's services on a virtual clock, an empty world and the remote configuration.
#pragma once

#include "core/persistence/player_pref_consts.h"
#include "core/persistence/player_pref_utils.h"
#include "core/remote_config/remote_config_manager.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "platform/clock.h"
#include "platform/reachability.h"
#include "platform/services.h"

#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <string>

class GameServicesTest : public testing::Test {
protected:
    /// Remote texts by cache key.
    using Texts = std::map<std::string, std::string>;

    static constexpr float kFrame = 1.0f / 60;
    static constexpr double kDay = Platform::DateTime::kSecondsPerDay;

    static Platform::ServiceOptions VirtualDevice() {
        return {.virtualStart = Platform::DateTime::Parse("2027-01-04T10:00:00")};
    }
    static RemoteConfigManager& Config() { return RemoteConfigManager::Instance(); }
    static void Pass(double seconds) { Platform::GetClock().Advance(seconds); }
    static void SetHighestLevel(int level) { PlayerPrefUtils::SetInt(PlayerPrefConsts::SAVE_HIGHEST_LEVEL, level); }

    GameServicesTest() { Boot(VirtualDevice()); }
    ~GameServicesTest() override { services->Stop(); }

    /// Starts over on another device, or on the same save folder.
    void Boot(const Platform::ServiceOptions& options) {
        if (services)
            services->Stop();
        world.reset();
        services.emplace(options);
        world.emplace();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            services->Tick(kFrame);
            world->Step(kFrame);
            Engine::WorkerPool::WaitUntilAllIdle();
        }
    }

    /// Returns the frames that it took.
    int StepUntilInitialized() {
        constexpr int kPatience = 1000;
        int frames = 0;
        for (; !Config().HasInitialized() && frames < kPatience; ++frames)
            Step();
        EXPECT_TRUE(Config().HasInitialized());
        return frames;
    }

    /// Begins a new run on the same preferences and loads the configuration: these texts, and else those of the last
    /// run or the shipped ones.
    void Initialize(const Texts& texts = {}) {
        world.emplace();
        for (const auto& [cacheKey, text] : texts)
            PlayerPrefUtils::SetString(cacheKey, text);
        Platform::GetReachability().SetReachable(false);
        Config().Initialize();
        StepUntilInitialized();
        Platform::GetReachability().SetReachable(true);
    }

    std::optional<Platform::Services> services;
    std::optional<Engine::World> world;
};
