/*
 * Turns the game's level events into named lists of text parameters and logs them through the
 * platform's analytics. The event methods choose a name and their own parameters and end in Send,
 * which puts the common ones in between. The level, the mode and the common values are read from
 * DataManager at the time of the call, so an event has to be sent before the selected level
 * changes.
 */
#include "analytics/analytics_helper.h"

#include "core/const.h"
#include "core/persistence/data_manager.h"
#include "core/utils.h"
#include "platform/build_settings.h"
#include "platform/services.h"

namespace Zorvik::Analytics {

namespace {

// Serves OutOfMove and BuyMoves, whose events differ in name alone. Buying 5 moves for 100 coins
// on level 12 sends level 12, number_move 5 and number_coins 100, then the common parameters, then
// the mode.
void SendMovesBought(const std::string& name, int bonusMoves, int gold) {
    using Helper = AnalyticsHelper;
    Helper::Send(name,
                 {Helper::Level(), Helper::Number("number_move", bonusMoves), Helper::Number("number_coins", gold)},
                 {Helper::Mode()});
}

// Serves GameOver and Win, so that a lost and a won level report the same parameters in the same
// order.
void SendLevelEnd(const std::string& name, int balls, int score, int stars, int timePlayed) {
    using Helper = AnalyticsHelper;
    Helper::Send(
        name,
        {Helper::Level(), Helper::Number("ball", balls), Helper::Number("score", score), Helper::Number("star", stars)},
        {Helper::Number("time_play", timePlayed), Helper::Mode()});
}

} // namespace

// Does nothing without the platform services, like the other calls here that reach the analytics.
// What is reported then is dropped, not kept for later.
void AnalyticsHelper::SetCurrentScreen(const std::string& screenName, const std::string& screenClass) {
    if (Platform::Services::Exist())
        Platform::GetAnalytics().SetCurrentScreen(screenName, screenClass);
}

void AnalyticsHelper::SetCurrentScreen(const std::string& screenName) {
    if (Platform::Services::Exist())
        SetCurrentScreen(screenName, Platform::GetBuildSettings().analyticsScreenClass);
}

void AnalyticsHelper::SetUserProperty(const std::string& key, const std::string& value) {
    if (Platform::Services::Exist())
        Platform::GetAnalytics().SetUserProperty(key, value);
}

// The given name travels as a parameter, while the event itself is logged under KEY_START_EVENT.
// No mode is sent with it.
void AnalyticsHelper::StartEvent(const std::string& eventName) {
    Send(Const::KEY_START_EVENT, {Level(), {"event_name", eventName}});
}

void AnalyticsHelper::OutOfMove(int bonusMoves, int gold) {
    SendMovesBought(Const::KEY_OUT_OF_MOVE, bonusMoves, gold);
}

void AnalyticsHelper::BuyMoves(int bonusMoves, int gold) {
    SendMovesBought(Const::KEY_BUY_MOVES, bonusMoves, gold);
}

void AnalyticsHelper::GameOver(int shootedBalls, int score, int gainedStar, int timePlayed) {
    SendLevelEnd(Const::KEY_GAME_OVER, shootedBalls, score, gainedStar, timePlayed);
}

void AnalyticsHelper::Win(int shootedBalls, int score, int stars, int timePlayed) {
    SendLevelEnd(Const::KEY_GAME_COMPLETE, shootedBalls, score, stars, timePlayed);
}

void AnalyticsHelper::Back(const std::string& screenName) {
    Send(Const::KEY_BACK, {Level(), {"screen", screenName}}, {Mode()});
}

void AnalyticsHelper::Replay(const std::string& screen) {
    Send(Const::KEY_REPLAY, {Level(), {"screen", screen}}, {Mode()});
}

void AnalyticsHelper::Next() {
    Send(Const::KEY_NEXT, {Level()}, {Mode()});
}

void AnalyticsHelper::BuyBooster(const std::string& booster, int amount, int coinPrize, const std::string& action) {
    Send(Const::KEY_BUY_BOOSTER,
         {Level(),
          {"item", booster},
          {"action", action},
          Number("number_item", amount),
          Number("number_coin", coinPrize)},
         {Mode()});
}

void AnalyticsHelper::UsedBooster(const std::string& booster) {
    Send(Const::KEY_USED_BOOSTER, {Level(), {"item", booster}}, {Mode()});
}

void AnalyticsHelper::Send(const std::string& name, Parameters leading, const Parameters& trailing) {
    // The caller has built its parameters by now, so Level and Mode read DataManager even when
    // nothing is sent.
    if (!Platform::Services::Exist())
        return;
    // `leading` is the function's own copy, so it can be moved from and extended without touching
    // a list that the caller keeps.
    Parameters all = std::move(leading);
    all.push_back(Number(Const::KEY_DAY_BACK, DataManager::DayBack()));
    all.push_back(Number(Const::KEY_TIME_SLEEP, DataManager::TimeSleep()));
    all.push_back(Number(Const::KEY_USER_TYPE, DataManager::UserType()));
    all.insert(all.end(), trailing.begin(), trailing.end());
    Platform::GetAnalytics().LogEvent(name, std::move(all));
}

Platform::AnalyticsParameter AnalyticsHelper::Level() {
    return Number("level", DataManager::SelectedLevel());
}

Platform::AnalyticsParameter AnalyticsHelper::Mode() {
    // The mode goes out as its name, so a change to the names in Utils also changes what the
    // events carry.
    return {"mode", Utils::GetLevelModeName(DataManager::SelectedLevelMode())};
}

Platform::AnalyticsParameter AnalyticsHelper::Number(std::string name, int value) {
    return {std::move(name), std::to_string(value)};
}

} // namespace Zorvik::Analytics
