// Builds the analytics events of the level flow, and the common parameters that nearly every event carries.
#pragma once

#include "platform/analytics.h"

#include <string>

namespace Zorvik::Analytics {

class AnalyticsHelper {
public:
    using Parameters = Platform::AnalyticsParameters;

    static void SetCurrentScreen(const std::string& screenName, const std::string& screenClass);
    // With the screen class of the build settings.
    static void SetCurrentScreen(const std::string& screenName);
    static void SetUserProperty(const std::string& key, const std::string& value);

    static void StartEvent(const std::string& eventName);
    static void OutOfMove(int bonusMoves, int gold);
    static void BuyMoves(int bonusMoves, int gold);
    static void GameOver(int shootedBalls, int score, int gainedStar, int timePlayed);
    static void Win(int shootedBalls, int score, int stars, int timePlayed);
    static void Back(const std::string& screenName);
    static void Replay(const std::string& screen);
    static void Next();
    static void BuyBooster(const std::string& booster, int amount, int coinPrize, const std::string& action);
    static void UsedBooster(const std::string& booster);

    // For the events that screens put together themselves. Sends `leading`, then "day_back", "time_sleep" and
    // "user_type", then `trailing`:
    //     AnalyticsHelper::Send("start_level", {AnalyticsHelper::Level()}, {AnalyticsHelper::Mode()});
    static void Send(const std::string& name, Parameters leading, const Parameters& trailing = {});
    // "level" and "mode" of the selected level.
    static Platform::AnalyticsParameter Level();
    static Platform::AnalyticsParameter Mode();
    // A number sent as decimal text.
    static Platform::AnalyticsParameter Number(std::string name, int value);
};

} // namespace Zorvik::Analytics
