/*
 * Changes the stored coins, booster counters and no-ads flag, and signals after writing, so that
 * listeners read the new value. Grant picks its branch by id; coins leave through TakeCoins, which
 * SpendCoins wraps with a save. Callers of Grant and TakeCoins have to save themselves.
 */
#include "economy/rewards/rewards.h"

#include "core/array_extensions.h"
#include "core/persistence/player_pref_consts.h"
#include "core/persistence/player_pref_utils.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"

namespace Rewards {
namespace {

struct BoosterCounter {
    std::string_view id;
    const char* key;
};

// Pairs reward ids with stored counters, whose key names can differ: lightning counts as
// horizontal exploding. Grant ignores a booster id that has no row here.
constexpr BoosterCounter kBoosterCounters[] = {
    {RewardId::RAINBOW, PlayerPrefConsts::PREFS_BOOSTER_RAINBOW_AMOUNT},
    {RewardId::FIRECRACKER, PlayerPrefConsts::PREFS_BOOSTER_VERTICAL_EXPLODING_AMOUNT},
    {RewardId::FIRE, PlayerPrefConsts::PREFS_BOOSTER_AREA_EXPLODING_AMOUNT},
    {RewardId::EXTEND_AIM, PlayerPrefConsts::PREFS_BOOSTER_LONG_AIM_AMOUNT},
    {RewardId::LIGHTNING, PlayerPrefConsts::PREFS_BOOSTER_HORIZONTAL_EXPLODING_AMOUNT},
    {RewardId::SWAP_3, PlayerPrefConsts::PREFS_BOOSTER_SWAP_3_BALLS_AMOUNT},
};

} // namespace

Notices& Signals() {
    return Engine::RunState<Notices>();
}

void Grant(std::string_view id, int amount) {
    if (amount < 0) {
        Engine::Log::Error("Refused to grant {} {}: a reward cannot take away", amount, id);
        return;
    }
    if (id == RewardId::COIN) {
        PlayerPrefUtils::AddInt(PlayerPrefConsts::SAVE_TOTAL_GOLD, amount);
        Signals().onCoinsChanged();
    } else if (id == RewardId::NO_ADS) {
        // This is a flag, so the amount isn't used; a second grant leaves it set but signals
        // again.
        PlayerPrefUtils::SetBool(PlayerPrefConsts::PLAYER_REMOVED_ADS, true);
        Signals().onAdsRemoved();
    } else if (const char* counter = BoosterCounterKey(id)) {
        PlayerPrefUtils::AddInt(counter, amount);
        Signals().onBoostersChanged(std::string(id), amount);
    }
}

int Coins() {
    return PlayerPrefUtils::GetCounter(PlayerPrefConsts::SAVE_TOTAL_GOLD);
}

bool TakeCoins(int price) {
    // A negative price would add coins through the minus sign below. A price equal to the balance
    // passes: 100 coins pay 100 and leave 0, while 120 is refused.
    if (price < 0 || Coins() < price)
        return false;
    PlayerPrefUtils::AddInt(PlayerPrefConsts::SAVE_TOTAL_GOLD, -price);
    Signals().onCoinsChanged();
    return true;
}

bool SpendCoins(int price) {
    if (!TakeCoins(price))
        return false;
    PlayerPrefUtils::Save();
    return true;
}

const char* BoosterCounterKey(std::string_view id) {
    const BoosterCounter* counter = ArrayExtensions::FindBy(kBoosterCounters, &BoosterCounter::id, id);
    return counter ? counter->key : nullptr;
}

} // namespace Rewards
