#pragma once

#include "engine/core/signal.h"

#include <string>
#include <string_view>

/// The ids that every list of rewards is written in.
namespace RewardId {

inline constexpr char COIN[] = "coin";
inline constexpr char NO_ADS[] = "noads";
inline constexpr char RAINBOW[] = "rainbow";
inline constexpr char FIRECRACKER[] = "firecracker";
inline constexpr char FIRE[] = "fire";
inline constexpr char EXTEND_AIM[] = "extend_aim";
inline constexpr char LIGHTNING[] = "lightning";
inline constexpr char SWAP_3[] = "swap_3";

// These only mark the two special cards of the shop and grant nothing.
inline constexpr char PIGGY_BANK[] = "piggy_bank";
inline constexpr char MONEY_TREE[] = "money_tree";

} // namespace RewardId

/// What granting a reward does to the player's belongings, and the news of it for whoever displays them.
namespace Rewards {

struct Notices {
    Engine::Signal<> onCoinsChanged;
    /// With the booster's id and the number added to its stored counter.
    Engine::Signal<const std::string&, int> onBoostersChanged;
    Engine::Signal<> onAdsRemoved;
};

Notices& Signals();

/// Grants one reward without saving, so that the caller can record in the same save why it was due. An unknown id
/// grants nothing, and so does a negative amount, which is logged: a reward never takes anything away.
void Grant(std::string_view id, int amount);

int Coins();

/// Takes the price from the balance without saving. False, with nothing changed, when the coins are short or the
/// price is negative.
bool TakeCoins(int price);

/// Takes the price and saves.
bool SpendCoins(int price);

/// The preference that counts a booster; null for any other id.
const char* BoosterCounterKey(std::string_view id);

} // namespace Rewards
