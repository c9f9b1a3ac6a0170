/*
 * Converts kinds of ball and shield to names and back by scanning one list per enum. Both
 * directions share the list, and the public functions merely choose which one to search. A listed
 * value survives the trip to text and back; a value without an entry becomes its number, which the
 * way back does not accept.
 */
#include "board/model/ball_type.h"

#include <span>

namespace {

// The name only views a string literal, which lives as long as the program.
template <class Enum>
struct Named {
    Enum value;
    std::string_view name;
};

// The ball table names its types with these words, so changing one here makes tables that use the
// old word fail to load. A new kind needs an entry, or BallTypeFromName will not find it and
// ToString will give a number.
constexpr Named<BallType> kBallTypes[] = {
    {BallType::ColorBall, "ColorBall"},
    {BallType::ObstacleBall, "ObstacleBall"},
    {BallType::QuestFlumo, "QuestFlumo"},
    {BallType::QuestCollectBall, "QuestCollectBall"},
    {BallType::QuestDefeatBall, "QuestDefeatBall"},
    {BallType::PricklyBall, "PricklyBall"},
    {BallType::RandomColorBall, "RandomColorBall"},
    {BallType::AutoSpawnBall, "AutoSpawnBall"},
    {BallType::QuestWorm, "QuestWorm"},
    {BallType::QuestSquirrel, "QuestSquirrel"},
    {BallType::BoosterFireball, "BoosterFireball"},
    {BallType::BoosterRocket, "BoosterRocket"},
    {BallType::BoosterLighting, "BoosterLighting"},
    {BallType::BoosterRainbow, "BoosterRainbow"},
    {BallType::BoosterLongAim, "BoosterLongAim"},
    {BallType::BoosterSwap3Balls, "BoosterSwap3Balls"},
    {BallType::RandomBooster, "RandomBooster"},
    {BallType::RemoveMovesBall, "RemoveMovesBall"},
    {BallType::AddMovesBall, "AddMovesBall"},
    {BallType::ColorChangeBall, "ColorChangeBall"},
    {BallType::DrumBall, "DrumBall"},
    {BallType::ColorChangeBallRandomAtStart, "ColorChangeBallRandomAtStart"},
    {BallType::AddMovesBallRandomAtStart, "AddMovesBallRandomAtStart"},
    {BallType::RemoveMovesBallRandomAtStart, "RemoveMovesBallRandomAtStart"},
    {BallType::DeathBall, "DeathBall"},
    {BallType::MagicBall, "MagicBall"},
    {BallType::DarkPowerBall, "DarkPowerBall"},
    {BallType::EggBall, "EggBall"},
    {BallType::CloudBall, "CloudBall"},
    {BallType::SmokeBallOnAtStart, "SmokeBallOnAtStart"},
    {BallType::SmokeBallOffAtStart, "SmokeBallOffAtStart"},
    {BallType::MagicBallWithRandomColor, "MagicBallWithRandomColor"},
    {BallType::SwitchSpikeOn, "SwitchSpikeOn"},
    {BallType::SwitchSpikeOff, "SwitchSpikeOff"},
    {BallType::MaskOnBall, "MaskOnBall"},
    {BallType::MaskOnBallRandomColor, "MaskOnBallRandomColor"},
    {BallType::MaskOffBall, "MaskOffBall"},
    {BallType::MaskOffBallRandomColor, "MaskOffBallRandomColor"},
    {BallType::ClockBall, "ClockBall"},
};

// None is listed too, so a table can ask for the unshielded ball beside the shielded ones.
constexpr Named<ShieldType> kShieldTypes[] = {
    {ShieldType::None, "None"},
    {ShieldType::Ice, "Ice"},
    {ShieldType::Leaf, "Leaf"},
    {ShieldType::GiftBox, "GiftBox"},
    {ShieldType::Creeper, "Creeper"},
    {ShieldType::CreeperLeft, "CreeperLeft"},
    {ShieldType::CreeperRight, "CreeperRight"},
    {ShieldType::Lock, "Lock"},
    {ShieldType::LockLeft, "LockLeft"},
    {ShieldType::LockRight, "LockRight"},
    {ShieldType::Rock, "Rock"},
};

template <class Enum>
std::string NameOf(std::span<const Named<Enum>> members, Enum value) {
    for (const auto& member : members)
        if (member.value == value)
            return std::string(member.name);
    // BallType has no member for 2, for example, so that value comes out as "2".
    return std::to_string(static_cast<int>(value));
}

// The match is exact, capitals included. An empty or unknown name gives nullopt, which
// ReadBallType and ReadShieldType turn into a JsonError.
template <class Enum>
std::optional<Enum> ValueOf(std::span<const Named<Enum>> members, std::string_view name) {
    for (const auto& member : members)
        if (member.name == name)
            return member.value;
    return std::nullopt;
}

} // namespace

std::string ToString(BallType type) {
    // The enum is spelt out because the compiler cannot deduce it from an array passed where a
    // span is expected.
    return NameOf<BallType>(kBallTypes, type);
}

std::string ToString(ShieldType shield) {
    return NameOf<ShieldType>(kShieldTypes, shield);
}

std::optional<BallType> BallTypeFromName(std::string_view name) {
    return ValueOf<BallType>(kBallTypes, name);
}

std::optional<ShieldType> ShieldTypeFromName(std::string_view name) {
    return ValueOf<ShieldType>(kShieldTypes, name);
}
