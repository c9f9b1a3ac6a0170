/*
 * Decides when a booster is paid for, and tracks each slot's state through the level. A press goes
 * to UseBooster, which pays at once for the aim and the swap; the two slots that load a ball are
 * paid by ConfirmUsingBooster at the shot. Both ways go through Spend, which lowers the stored
 * count. The table kBoosters ties ids, ball types, slots and preference keys together, and the
 * kind drawn for the third slot decides which of its three rows counts.
 */
#include "board/boosters/booster_inventory.h"

#include "analytics/analytics_helper.h"
#include "core/array_extensions.h"
#include "core/persistence/data_manager.h"
#include "core/persistence/player_pref_consts.h"
#include "core/persistence/player_pref_utils.h"
#include "core/remote_config/records/unlock_booster_configures.h"
#include "core/remote_config/remote_config_manager.h"
#include "economy/triggers/action_trigger_manager.h"
#include "engine/core/random.h"

namespace {

using namespace PlayerPrefConsts;
using Zorvik::Analytics::AnalyticsHelper;
using Slot = BoosterIndexEnum;

// One kind of booster. Several kinds may share a slot, but each has a count of its own under its
// key.
struct Booster {
    std::string_view id;
    BallType type;
    Slot slot;
    std::string_view key;
};

constexpr std::array<Booster, 6> kBoosters{{
    {"extend_aim", BallType::BoosterLongAim, Slot::ExtendAim, PREFS_BOOSTER_LONG_AIM_AMOUNT},
    {"rainbow", BallType::BoosterRainbow, Slot::Rainbow, PREFS_BOOSTER_RAINBOW_AMOUNT},
    {"fire", BallType::BoosterFireball, Slot::RandomBooster, PREFS_BOOSTER_AREA_EXPLODING_AMOUNT},
    {"firecracker", BallType::BoosterRocket, Slot::RandomBooster, PREFS_BOOSTER_VERTICAL_EXPLODING_AMOUNT},
    {"lightning", BallType::BoosterLighting, Slot::RandomBooster, PREFS_BOOSTER_HORIZONTAL_EXPLODING_AMOUNT},
    {"swap_3", BallType::BoosterSwap3Balls, Slot::Swap3, PREFS_BOOSTER_SWAP_3_BALLS_AMOUNT},
}};

const Booster* FindById(std::string_view id) {
    return ArrayExtensions::FindBy(kBoosters, &Booster::id, id);
}

// The type matters only in the third slot, which has three rows. Null if that slot's type is none
// of them.
const Booster* FindInSlot(Slot slot, BallType thirdType) {
    return ArrayExtensions::FindFirst(kBoosters, [=](const Booster& booster) {
        return booster.slot == slot && (slot != Slot::RandomBooster || booster.type == thirdType);
    });
}

// Divides the slots by how they are paid: these two at the shot, the others at the press.
bool LoadsBall(Slot slot) {
    return slot == Slot::Rainbow || slot == Slot::RandomBooster;
}

} // namespace

BoosterInventory::BoosterInventory(BallType thirdBoosterType) : m_randomBoosterType(thirdBoosterType) {
    if (thirdBoosterType == BallType::RandomBooster)
        ConfigureRandomBooster();
    // Needed because the array starts out zeroed, and zero is USING, the first value of the enum.
    m_boosterStateArray.fill(BoosterState::NORMAL);
}

void BoosterInventory::ConfigureRandomBooster() {
    static constexpr std::array kKinds{BallType::BoosterFireball, BallType::BoosterRocket, BallType::BoosterLighting};
    // A new draw also changes which count, id and key the third slot answers with.
    m_randomBoosterType = Engine::Random::Generator().Pick(kKinds);
}

std::string_view BoosterInventory::KeyOf(Slot slot) const {
    const Booster* booster = FindInSlot(slot, m_randomBoosterType);
    return booster ? booster->key : std::string_view{};
}

int BoosterInventory::Amount(Slot slot) const {
    const std::string_view key = KeyOf(slot);
    return key.empty() ? 0 : PlayerPrefUtils::GetCounter(key);
}

std::string BoosterInventory::GetBoosterIdByIndex(Slot boosterIndex) const {
    const Booster* booster = FindInSlot(boosterIndex, m_randomBoosterType);
    return std::string(booster ? booster->id : "rainbow");
}

void BoosterInventory::ConfigureLockBoosterState(std::span<const int> lockBoostersState) {
    const bool followsUnlockLevels = DataManager::SelectedLevelMode() == LevelMode::NORMAL;
    m_lockBoosterStateArray.clear();
    for (int i = 0; i < std::ssize(lockBoostersState); ++i) {
        const UnlockBoosterData* unlock =
            followsUnlockLevels
                ? RemoteConfigManager::Instance().UnlockBoosterConfigures().GetUnlockBoosterDataByBooster(
                      GetBoosterIdByIndex(static_cast<Slot>(i)))
                : nullptr;
        // True means locked. With an unlock level of 10, level 9 is locked and level 10 is open;
        // without unlock data the given array decides. The third slot is looked up by the kind it
        // holds now, so the draw has to come first.
        m_lockBoosterStateArray.push_back(unlock ? DataManager::SelectedLevel() < unlock->levelIndex
                                                 : lockBoostersState[i] == 0);
    }
}

void BoosterInventory::SetUnlimitedState(std::string_view booster, bool isUnlimited) {
    const Booster* found = FindById(booster);
    // An id that is not in the table is taken to mean the third slot.
    m_unlimitedAmountStateArray.at(static_cast<int>(found ? found->slot : Slot::RandomBooster)) = isUnlimited;
}

void BoosterInventory::Save() {
    PlayerPrefUtils::Save();
}

void BoosterInventory::UseBooster(Slot boosterIndex, bool& canUse, bool& runOutBooster, int alreadyQueued) {
    canUse = false;
    runOutBooster = false;
    // The range test relies on the order of the enum, from ExtendAim to Swap3. Both answers stay
    // false here, so an ignored press does not count as having run out.
    if (boosterIndex < Slot::ExtendAim || boosterIndex > Slot::Swap3 ||
        State(boosterIndex) == BoosterState::FORCE_USING)
        return;

    // A second press on a loaded ball takes it back: the slots return to NORMAL and nothing is
    // paid, as payment waits for the shot.
    if (State(boosterIndex) == BoosterState::USING) {
        if (LoadsBall(boosterIndex))
            EnableAllBoosters();
        canUse = true;
        return;
    }

    // With 2 owned and 1 queued a press succeeds, as 2 > 1; with 2 queued it fails and reports
    // that the booster has run out. Being unlimited helps only the slots that load a ball.
    canUse = Amount(boosterIndex) > alreadyQueued || (LoadsBall(boosterIndex) && IsUnlimited(boosterIndex));
    runOutBooster = !canUse;
    if (canUse && !LoadsBall(boosterIndex)) {
        // ConfirmForLevel acts only on a slot in USING, so this state is set just for it to turn
        // into FORCE_USING.
        SetState(boosterIndex, BoosterState::USING);
        ConfirmForLevel(boosterIndex);
    }
}

void BoosterInventory::Spend(Slot slot) {
    // The test for a positive count keeps it from falling below zero and skips a slot without a
    // key. The trigger fires when the last one goes, from 1 to 0, but not from 2 to 1. Saving is
    // left to the callers.
    if (Amount(slot) > 0 && PlayerPrefUtils::AddInt(KeyOf(slot), -1) == 0)
        ActionTriggerManager::Instance().RunOutSomeBoosters();
}

void BoosterInventory::ConfirmForLevel(Slot slot) {
    // A repeated call pays nothing, since the first one left the slot in FORCE_USING.
    if (State(slot) != BoosterState::USING)
        return;
    Spend(slot);
    SetState(slot, BoosterState::FORCE_USING);
    AnalyticsHelper::UsedBooster(GetBoosterIdByIndex(slot));
    Save();
}

void BoosterInventory::ConfirmUsingBooster() {
    std::optional<Slot> used;
    for (const Slot slot : {Slot::Rainbow, Slot::RandomBooster}) {
        if (State(slot) != BoosterState::USING)
            continue;
        // An unlimited booster costs nothing, but its use is still reported and saved below.
        if (!IsUnlimited(slot))
            Spend(slot);
        used = slot;
    }
    // Runs at a shot without a booster too. It also ends the DISABLE and FORCE_USING that
    // GotRewardedBooster set on these two slots, and since such a slot was not in USING, the
    // rewarded ball is not paid for.
    EnableAllBoosters();
    if (!used)
        return;
    AnalyticsHelper::UsedBooster(GetBoosterIdByIndex(*used));
    Save();
}

void BoosterInventory::EnableAllBoosters() {
    SetState(Slot::Rainbow, BoosterState::NORMAL);
    SetState(Slot::RandomBooster, BoosterState::NORMAL);
}

void BoosterInventory::DisableAllBoosters() {
    SetState(Slot::Rainbow, BoosterState::DISABLE);
    SetState(Slot::RandomBooster, BoosterState::DISABLE);
}

void BoosterInventory::GotRewardedBooster(Slot boosterIndex) {
    // Must come first, or it would overwrite the rewarded slot when that is one of the two that
    // load a ball.
    DisableAllBoosters();
    SetState(boosterIndex, BoosterState::FORCE_USING);
}

// In the third slot this adds to the kind now drawn, while AddBoosters reaches any kind by its id.
void BoosterInventory::AddBoostersByGUI(Slot boosterIndex, int amount) {
    if (const std::string_view key = KeyOf(boosterIndex); !key.empty())
        PlayerPrefUtils::AddInt(key, amount);
    Save();
}

void BoosterInventory::AddBoosters(std::string_view booster, int amount) {
    if (const Booster* found = FindById(booster)) {
        PlayerPrefUtils::AddInt(found->key, amount);
        Save();
    }
}
