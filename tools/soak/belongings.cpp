/*
 * Takes a count of what the player has from saved preferences and live events, and writes it as
 * one line of text. The result is a plain copy, so counts from different moments can be compared.
 */
#include "soak/belongings.h"

#include "core/persistence/player_pref_consts.h"
#include "core/persistence/player_pref_utils.h"
#include "economy/rewards/rewards.h"
#include "events/live_events.h"

#include <fmt/format.h>

namespace Soak {

Belongings CountBelongings() {
    using namespace PlayerPrefConsts;
    using namespace RewardId;
    Belongings belongings;
    for (const char* key : {SAVE_TOTAL_GOLD, SAVE_HIGHEST_LEVEL, SAVE_TOTAL_PURCHASES_COST, PLAYER_REMOVED_ADS})
        belongings[key] = PlayerPrefUtils::GetInt(key);
    for (const char* booster : {RAINBOW, FIRECRACKER, FIRE, EXTEND_AIM, LIGHTNING, SWAP_3})
        belongings[booster] = PlayerPrefUtils::GetInt(Rewards::BoosterCounterKey(booster));
    // Live events are read only once the remote config has initialised. A count taken earlier has
    // no entries for them, which differs from entries of zero.
    if (!RemoteConfigManager::InstanceExists() || !RemoteConfigManager::Instance().HasInitialized())
        return belongings;
    // The piggy bank is counted by its points, which are its content, and the other events by
    // their progress.
    for (const EventInstance& event : LiveEvents().activeEvents)
        belongings[event->eventName] =
            event == LiveEvents().GetPiggyBankEvent() ? event->progressPoint : event->progress;
    return belongings;
}

// Names come in the map's sorted order and zeros are left out: a=500, b=0, c=2 gives "a=500 c=2".
std::string Describe(const Belongings& belongings) {
    std::string text;
    for (const auto& [name, amount] : belongings)
        if (amount != 0)
            text += fmt::format("{}{}={}", text.empty() ? "" : " ", name, amount);
    return text;
}

} // namespace Soak
