// The player's four in-level boosters: how many are owned, which are locked or unlimited, and each slot's state.
// The counts are never copied out of the preferences, so a grant from elsewhere shows at once and is never overwritten.
#pragma once

#include "board/model/ball_type.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class BoosterIndexEnum { ExtendAim, Rainbow, RandomBooster, Swap3 };

enum class BoosterState {
    USING, // Its ball is loaded, and the next shot spends it.
    NORMAL,
    DISABLE,
    FORCE_USING, // On for the rest of the level; presses do nothing.
};

class BoosterInventory {
public:
    static constexpr int kSlotCount = 4;

    // `RandomBooster` draws a fireball, a rocket or a lightning ball for the third slot.
    explicit BoosterInventory(BallType thirdBoosterType);

    int Amount(BoosterIndexEnum slot) const;
    int LongAimAmount() const { return Amount(BoosterIndexEnum::ExtendAim); }
    int RainbowAmount() const { return Amount(BoosterIndexEnum::Rainbow); }
    int RandomBoosterAmount() const { return Amount(BoosterIndexEnum::RandomBooster); }
    int Swap3BallsAmount() const { return Amount(BoosterIndexEnum::Swap3); }
    BallType RandomBoosterType() const { return m_randomBoosterType; }
    const std::vector<bool>& LockBoosterStateArray() const { return m_lockBoosterStateArray; }
    const std::array<bool, kSlotCount>& UnlimitedAmountStateArray() const { return m_unlimitedAmountStateArray; }
    const std::array<BoosterState, kSlotCount>& BoosterStateArray() const { return m_boosterStateArray; }
    BoosterState State(BoosterIndexEnum slot) const { return m_boosterStateArray.at(static_cast<int>(slot)); }
    void SetState(BoosterIndexEnum slot, BoosterState state) { m_boosterStateArray.at(static_cast<int>(slot)) = state; }
    std::string GetBoosterIdByIndex(BoosterIndexEnum boosterIndex) const;

    void ConfigureRandomBooster();
    // 0 locks a slot, except in normal levels, where a booster's remote unlock level decides if it has one.
    void ConfigureLockBoosterState(std::span<const int> lockBoostersState);
    void SetUnlimitedState(std::string_view booster, bool isUnlimited);
    void Save();

    // A press on a slot. `alreadyQueued` balls of it wait unpaid in the ammo, and cannot be taken a second time.
    void UseBooster(BoosterIndexEnum boosterIndex, bool& canUse, bool& runOutBooster, int alreadyQueued = 0);
    void ConfirmUsingLongAim() { ConfirmForLevel(BoosterIndexEnum::ExtendAim); }
    void ConfirmUsingSwap3Balls() { ConfirmForLevel(BoosterIndexEnum::Swap3); }
    // At every shot: pays for the booster ball that was fired, if one was.
    void ConfirmUsingBooster();

    // Only the two slots that load a ball.
    void EnableAllBoosters();
    void DisableAllBoosters();

    void GotRewardedBooster(BoosterIndexEnum boosterIndex);
    void AddBoostersByGUI(BoosterIndexEnum boosterIndex, int amount);
    // An id that is no booster changes nothing.
    void AddBoosters(std::string_view booster, int amount);

private:
    // Empty for a third slot whose kind is not one that can be owned.
    std::string_view KeyOf(BoosterIndexEnum slot) const;
    bool IsUnlimited(BoosterIndexEnum slot) const { return m_unlimitedAmountStateArray.at(static_cast<int>(slot)); }
    void Spend(BoosterIndexEnum slot);
    void ConfirmForLevel(BoosterIndexEnum slot);

    BallType m_randomBoosterType;
    std::vector<bool> m_lockBoosterStateArray = std::vector<bool>(kSlotCount);
    std::array<bool, kSlotCount> m_unlimitedAmountStateArray{};
    std::array<BoosterState, kSlotCount> m_boosterStateArray{};
};
