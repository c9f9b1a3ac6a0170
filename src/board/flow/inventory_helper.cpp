/*
 * Checks a reward id against the coin and the known booster counters, then grants the amount
 * through Rewards and saves the preferences at once.
 */
#include "board/flow/inventory_helper.h"

#include "core/persistence/player_pref_utils.h"
#include "economy/rewards/rewards.h"
#include "engine/core/log.h"

namespace Zorvik::InventoryHelper {

void AddItems(std::string_view type, int amount) {
    if (type != RewardId::COIN && !Rewards::BoosterCounterKey(type)) {
        Engine::Log::Error("Can not find any type like: {}", type);
        return;
    }
    Rewards::Grant(type, amount);
    PlayerPrefUtils::Save();
}

} // namespace Zorvik::InventoryHelper
