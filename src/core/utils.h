#pragma once

#include "board/model/ball_type.h"
#include "core/level_mode.h"
#include "engine/core/math.h"
#include "events/event_reward_data.h"
#include "platform/date_time.h"

#include <cmath>
#include <fmt/format.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class BallStats;
class LevelData;

/// Stateless helpers that every part of the game uses: time, texts, level paths, ball kinds, geometry and rewards.
namespace Zorvik::Utils {

// Time, in seconds since 1970.

double GetTimeUTCInSecond();
/// On the local clock.
double GetTimeInSecond();
double GetTimeInSecond(Platform::DateTime date);
Platform::DateTime GetDateFromTimeInSecond(double seconds);
/// Calendar days from `d1` to `d2`: two minutes across midnight are one day.
double GetDifferenceDayBetween(Platform::DateTime d1, Platform::DateTime d2);

// Texts.

/// "07"
std::string FormatDateNumber(int number);
/// "1D 01h:02m:05s", "01h:02m:05s", or "0s" once the period that began at `startTime` (UTC) is over.
std::string FormatRemainingTime(double startTime, double duration);
/// "12,500"
std::string FormatScore(int score);
/// "005"
std::string FormatNumberInString(int number, int charCount);

template <class List>
std::string ListToString(const List& list) {
    std::string text;
    for (const auto& item : list)
        text += fmt::format("{} - ", item);
    return text;
}

// Levels.

/// A mode is named after its event, and `NORMAL` is "normal".
std::string GetLevelModeName(LevelMode mode);
LevelMode GetLevelModeByName(std::string_view modeName);
/// Whether the event has levels of its own.
bool IsSpecialQuestEvent(std::string_view eventName);

/// Such as "Data/Levels/level_12_2". A `levelExtension` above 0 names the variant for a user type.
std::string GetResourceLevelPath(int levelIndex, int levelExtension = -1, LevelMode levelMode = LevelMode::NORMAL,
                                 std::string_view levelModePrefex = "");
std::string GetResourceLevelPathByName(std::string_view fileName);
/// Only the quest and the target of a level, without its board. Null when it does not load.
std::shared_ptr<LevelData> LoadLevelDataById(int levelIndex, LevelMode levelMode = LevelMode::NORMAL,
                                             std::string_view levelModePrefex = "");

// Ball kinds.

bool IsColorBall(BallType ballType);
/// Coloured, and showing its colour.
bool IsMatchableBall(BallType ballType);
/// The boosters that fly; not the long aim or the third ball.
bool IsBoosterBall(BallType ballType);
/// Any shot that touches it damages it.
bool IsOneTouchBall(const BallStats& stats);
bool HasControlOtherBallAbility(BallType type, ShieldType shieldType);
bool IsLockShield(ShieldType shield);
bool IsCreeperShield(ShieldType shield);

// Geometry and numbers.

/// `t` is not clamped.
inline Engine::Vec2 Lerp(Engine::Vec2 a, Engine::Vec2 b, float t) {
    return a + (b - a) * t;
}
inline Engine::Vec2 QuadraticCurve(Engine::Vec2 a, Engine::Vec2 b, Engine::Vec2 c, float t) {
    return Utils::Lerp(Utils::Lerp(a, b, t), Utils::Lerp(b, c, t), t);
}
/// The turns are named as seen with y pointing down.
inline Engine::Vec2 PerpendicularClockwise(Engine::Vec2 v) {
    return {-v.y, v.x};
}
inline Engine::Vec2 PerpendicularCounterClockwise(Engine::Vec2 v) {
    return {v.y, -v.x};
}
/// The result has the sign of `b`.
inline float ModulusFloat(float a, float b) {
    return a - std::floor(a / b) * b;
}

/// The chance of one ordinary colour when each of the preferred colours is `factor` times as likely.
inline float CalculateEdgeBallColorProbability(int totalColorCount, int highPriorityColorCount, float factor) {
    return 1 / ((factor - 1) * static_cast<float>(highPriorityColorCount) + static_cast<float>(totalColorCount));
}

/// A copy of a grid, cut or padded to `rows` by `cols`.
template <class T>
std::vector<std::vector<T>> ResizeArray(std::vector<std::vector<T>> original, std::size_t rows, std::size_t cols) {
    original.resize(rows);
    for (std::vector<T>& row : original)
        row.resize(cols);
    return original;
}

// Platform and rewards.

bool CheckIfHasInternet();
/// "android_13" or "ios_12.4"; empty on anything but a phone.
std::string GetOSVersion();
bool CheckIfWasIOS12();

/// Grants the whole list and then saves once.
void HandleRewards(const std::vector<EventRewardData>& rewardedItems);

} // namespace Zorvik::Utils
