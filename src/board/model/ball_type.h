// The kinds of ball and of shield. The numbers are what level files store, so they never change.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class BallType : std::int32_t {
    ColorBall = 0,
    ObstacleBall = 1,
    QuestFlumo = 3,
    QuestCollectBall = 4,
    QuestDefeatBall = 5,
    PricklyBall = 6,
    RandomColorBall = 7,
    AutoSpawnBall = 8,
    QuestWorm = 9,
    QuestSquirrel = 10,
    BoosterFireball = 20,
    BoosterRocket = 21,
    BoosterLighting = 22,
    BoosterRainbow = 23,
    BoosterLongAim = 24,
    BoosterSwap3Balls = 25,
    RandomBooster = 30,
    RemoveMovesBall = 31,
    AddMovesBall = 32,
    ColorChangeBall = 33,
    DrumBall = 34,
    ColorChangeBallRandomAtStart = 35,
    AddMovesBallRandomAtStart = 36,
    RemoveMovesBallRandomAtStart = 37,
    DeathBall = 38,
    MagicBall = 39,
    DarkPowerBall = 40,
    EggBall = 41,
    CloudBall = 42,
    SmokeBallOnAtStart = 43,
    SmokeBallOffAtStart = 44,
    MagicBallWithRandomColor = 45,
    SwitchSpikeOn = 46,
    SwitchSpikeOff = 47,
    MaskOnBall = 48,
    MaskOnBallRandomColor = 49,
    MaskOffBall = 50,
    MaskOffBallRandomColor = 51,
    ClockBall = 52,
};

enum class ShieldType : std::int32_t {
    None = 0,
    Ice = 1,
    Leaf = 2,
    GiftBox = 3,
    Creeper = 4,
    CreeperLeft = 5,
    CreeperRight = 6,
    Lock = 7,
    LockLeft = 8,
    LockRight = 9,
    Rock = 10,
};

/// The subtypes of the coloured kinds.
namespace BallColor {
inline constexpr int kBlue = 0;
inline constexpr int kGreen = 1;
inline constexpr int kOrange = 2;
inline constexpr int kRed = 3;
inline constexpr int kViolet = 4;
} // namespace BallColor

/// The member's name, or the bare number for a value that has none.
std::string ToString(BallType type);
std::string ToString(ShieldType shield);

std::optional<BallType> BallTypeFromName(std::string_view name);
std::optional<ShieldType> ShieldTypeFromName(std::string_view name);
