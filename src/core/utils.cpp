/*
 * Gathers stateless conversions and queries about time, level modes, level files and ball kinds.
 * One table pairs the event modes with their names, and the lookups in both directions read it. A
 * level path is built in steps: a file name chosen by mode, an optional variant suffix, then the
 * folder prefix; LoadLevelDataById reads the JSON found there. HandleRewards is the one function
 * here that grants anything.
 */
#include "core/utils.h"

#include "board/level/level_data.h"
#include "board/model/ball_stats.h"
#include "board/settings/board_constants.h"
#include "core/array_extensions.h"
#include "core/const.h"
#include "core/persistence/player_pref_utils.h"
#include "economy/rewards/rewards.h"
#include "engine/json/json.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/reachability.h"

using Platform::DateTime;

namespace Zorvik::Utils {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

struct EventMode {
    LevelMode mode;
    std::string_view name;
};

// A mode without a row is named "normal", and an unknown name maps to NORMAL. A new event mode
// therefore needs a row here as well as a case in LevelFileName.
constexpr EventMode kEventModes[] = {
    {LevelMode::DAILY_QUEST, Const::RM_EVENT_NAME_DAILY_QUESTS},
    {LevelMode::TREASURE_HUNT, Const::RM_EVENT_NAME_TREASURE_HUNT},
    {LevelMode::CLIMB_TREE, Const::RM_EVENT_NAME_CLIMB_TREE},
    {LevelMode::TOURNAMENT, Const::RM_EVENT_NAME_TOURNAMENT},
};

// T is deduced from both arguments, so testing a BallType against ShieldType candidates does not
// compile.
template <class T>
bool IsOneOf(T value, std::initializer_list<T> candidates) {
    return ArrayExtensions::Contains(candidates, value);
}

bool IsSmoke(BallType type) {
    return type == BallType::SmokeBallOnAtStart || type == BallType::SmokeBallOffAtStart;
}

// Daily quests use their fixed event name and ignore the prefix, while the other three events rely
// on the caller's: prefix "hunt" with index 4 gives "hunt_4".
std::string LevelFileName(int levelIndex, LevelMode mode, std::string_view eventPrefix) {
    switch (mode) {
    case LevelMode::DAILY_QUEST:
        return fmt::format("level_{}_{}", Const::RM_EVENT_NAME_DAILY_QUESTS, levelIndex);
    case LevelMode::TREASURE_HUNT:
    case LevelMode::CLIMB_TREE:
    case LevelMode::TOURNAMENT:
        return fmt::format("{}_{}", eventPrefix, levelIndex);
    default:
        return fmt::format("level_{}", levelIndex);
    }
}

} // namespace

double GetTimeUTCInSecond() {
    return Platform::GetClock().UtcNow().Seconds();
}
// FormatRemainingTime subtracts from the UTC clock, so a start time meant for it must come from
// GetTimeUTCInSecond and not from here.
double GetTimeInSecond() {
    return Platform::GetClock().LocalNow().Seconds();
}
double GetTimeInSecond(DateTime date) {
    return date.Seconds();
}
DateTime GetDateFromTimeInSecond(double seconds) {
    return DateTime::FromSeconds(seconds);
}
double GetDifferenceDayBetween(DateTime d1, DateTime d2) {
    return d2.Date().WholeDaysSince(d1.Date());
}

std::string FormatDateNumber(int number) {
    return fmt::format("{}{}", number > 9 ? "" : "0", number);
}

// With 90061 seconds left, days is 1 and rest is 3661, which gives "1D 01h:01m:01s". Exactly 0
// seconds left still prints "00h:00m:00s"; "0s" needs a negative remainder.
std::string FormatRemainingTime(double startTime, double duration) {
    const double left = duration - (GetTimeUTCInSecond() - startTime);
    if (left < 0)
        return "0s";

    const double days = std::floor(left / DateTime::kSecondsPerDay);
    // Taking the remainder before the cast keeps the int below one day however long the period is.
    // An infinite duration has no remainder that an int can hold, so it counts as 0.
    const int rest = std::isfinite(left) ? static_cast<int>(std::fmod(left, DateTime::kSecondsPerDay)) : 0;
    const std::string time = fmt::format("{}h:{}m:{}s", FormatDateNumber(rest / kSecondsPerHour),
                                         FormatDateNumber(rest % kSecondsPerHour / kSecondsPerMinute),
                                         FormatDateNumber(rest % kSecondsPerMinute));
    return days > 0 ? fmt::format("{:.0f}D {}", days, time) : time;
}

std::string FormatScore(int score) {
    // Widened to 64 bits first, because the absolute value of the lowest int does not fit in an
    // int. The sign is put back afterwards, so -12500 becomes "-12,500".
    const std::string digits = fmt::to_string(fmt::group_digits(std::abs(std::int64_t{score})));
    return score < 0 ? "-" + digits : digits;
}

std::string FormatNumberInString(int number, int charCount) {
    // Negative numbers are shown as zeros, and a number longer than the width is printed in full:
    // 1234 with a width of 3 stays "1234".
    return charCount > 0 ? fmt::format("{:0{}}", std::max(number, 0), charCount) : "";
}

std::string GetLevelModeName(LevelMode mode) {
    const EventMode* found = ArrayExtensions::FindBy(kEventModes, &EventMode::mode, mode);
    return std::string(found ? found->name : "normal");
}

LevelMode GetLevelModeByName(std::string_view modeName) {
    const EventMode* found = ArrayExtensions::FindBy(kEventModes, &EventMode::name, modeName);
    return found ? found->mode : LevelMode::NORMAL;
}

bool IsSpecialQuestEvent(std::string_view eventName) {
    return GetLevelModeByName(eventName) != LevelMode::NORMAL;
}

std::string GetResourceLevelPath(int levelIndex, int levelExtension, LevelMode levelMode,
                                 std::string_view levelModePrefex) {
    std::string fileName = LevelFileName(levelIndex, levelMode, levelModePrefex);
    if (levelExtension > 0)
        fileName += fmt::format("_{}", levelExtension);
    return GetResourceLevelPathByName(fileName);
}

std::string GetResourceLevelPathByName(std::string_view fileName) {
    return fmt::format("{}{}", Constants::LEVEL_DATA_PATH, fileName);
}

std::shared_ptr<LevelData> LoadLevelDataById(int levelIndex, LevelMode levelMode, std::string_view levelModePrefex) {
    Engine::Json data;
    try {
        // The -1 asks for the base file without a variant suffix. A JsonError raised in this
        // statement becomes a null result, so callers must check the pointer before using it.
        data = Engine::Json::Load(GetResourceLevelPath(levelIndex, -1, levelMode, levelModePrefex) + ".json")["data"];
    } catch (const Engine::JsonError&) {
        return nullptr;
    }

    auto level = std::make_shared<LevelData>(0, 0);
    level->SetType(static_cast<LevelData::QuestType>(data["type"].AsInt()));
    level->targetBallType = static_cast<BallType>(data["targetObject"]["type"].AsInt());
    level->targetBallAmount = data["targetAmount"].AsInt();
    return level;
}

// A ball with its mask on counts as coloured but is not matchable, which is the whole difference
// between this test and the next.
bool IsColorBall(BallType ballType) {
    return IsMatchableBall(ballType) || ballType == BallType::MaskOnBall;
}

bool IsMatchableBall(BallType ballType) {
    using enum BallType;
    return IsOneOf(ballType, {ColorBall, QuestFlumo, QuestSquirrel, RemoveMovesBall, AddMovesBall, ColorChangeBall,
                              MagicBall, MaskOffBall});
}

bool IsBoosterBall(BallType ballType) {
    using enum BallType;
    return IsOneOf(ballType, {BoosterFireball, BoosterRocket, BoosterLighting, BoosterRainbow});
}

// The type or the shield is enough by itself: an ordinary ColorBall inside a GiftBox qualifies
// through its shield.
bool IsOneTouchBall(const BallStats& stats) {
    using enum BallType;
    return IsOneOf(stats.Type(), {QuestCollectBall, DeathBall, DarkPowerBall, CloudBall}) || IsSmoke(stats.Type()) ||
           IsOneOf(stats.Shield(), {ShieldType::GiftBox, ShieldType::Rock});
}

// Smoke balls qualify whatever their shield, and any other ball does so only while it carries one
// of the three lock shields.
bool HasControlOtherBallAbility(BallType type, ShieldType shieldType) {
    return IsSmoke(type) || IsLockShield(shieldType);
}

bool IsLockShield(ShieldType shield) {
    return IsOneOf(shield, {ShieldType::Lock, ShieldType::LockLeft, ShieldType::LockRight});
}

bool IsCreeperShield(ShieldType shield) {
    return IsOneOf(shield, {ShieldType::Creeper, ShieldType::CreeperLeft, ShieldType::CreeperRight});
}

bool CheckIfHasInternet() {
    return Platform::GetReachability().IsReachable();
}

std::string GetOSVersion() {
    const std::string system = Platform::Device::OperatingSystemName();
    return system == "android" || system == "ios" ? system + "_" + Platform::Device::OperatingSystemVersion() : "";
}

bool CheckIfWasIOS12() {
    const std::string version = GetOSVersion();
    return version.starts_with("ios") && version.find("12") != std::string::npos;
}

void HandleRewards(const std::vector<EventRewardData>& rewardedItems) {
    for (const EventRewardData& reward : rewardedItems)
        Rewards::Grant(reward.name, reward.amount);
    // Saving after the loop writes the granted rewards together; an empty list still reaches this
    // save.
    PlayerPrefUtils::Save();
}

} // namespace Zorvik::Utils
