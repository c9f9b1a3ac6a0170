/*
 * Pairs each statistic's long key with a short one; the trigger code translates between them
 * through its table, and the trigger manager finds values by the long key.
 */
#pragma once

/// The keys of the player statistics as remote texts spell them, and the short keys under which they are saved.
namespace ActionTriggerConst {

inline constexpr char ACTION_KEY_LEVEL_START[] = "level_start";
inline constexpr char ACTION_KEY_TOTAL_COIN[] = "total_coin";
inline constexpr char ACTION_KEY_TOTAL_PURCHASE[] = "total_purchase";
inline constexpr char ACTION_KEY_AVERAGE_PURCHASE[] = "average_purchase";
inline constexpr char ACTION_KEY_CONTINUOUS_WIN[] = "continuous_win";
inline constexpr char ACTION_KEY_TOTAL_WIN[] = "total_win";
inline constexpr char ACTION_KEY_TOTAL_LOSE[] = "total_lose";
inline constexpr char ACTION_KEY_OUT_OF_MOVE_TIME_COUNT[] = "number_of_time_out_of_move_in_level";
// Despite its wording this is a flag: the manager gives 0 once boosters have run out and 1 before
// that.
inline constexpr char ACTION_KEY_ANY_BOOSTER_TOTAL[] = "total_any_booster";
inline constexpr char ACTION_KEY_DAY_BACK[] = "day_back";
inline constexpr char ACTION_KEY_TIME_SLEEP[] = "time_sleep";
// This key and the next stand for flags of 0 or 1, so "=" with 1 asks for the state to be reached.
inline constexpr char ACTION_KEY_PIGGY_BANK_FULL[] = "piggy_bank_full";
inline constexpr char ACTION_KEY_MONEY_TREE_COMPLETED[] = "renew_money_tree";

// Short keys must not contain an underscore, which separates the fields of a saved trigger.
// Changing one would leave existing saves with a key that is no longer recognised.
inline constexpr char ACTION_KEY_SHORTEN_LEVEL_START[] = "lt";
inline constexpr char ACTION_KEY_SHORTEN_TOTAL_COIN[] = "tc";
inline constexpr char ACTION_KEY_SHORTEN_TOTAL_PURCHASE[] = "tp";
inline constexpr char ACTION_KEY_SHORTEN_AVERAGE_PURCHASE[] = "ap";
inline constexpr char ACTION_KEY_SHORTEN_CONTINUOUS_WIN[] = "cw";
inline constexpr char ACTION_KEY_SHORTEN_TOTAL_WIN[] = "tw";
inline constexpr char ACTION_KEY_SHORTEN_TOTAL_LOSE[] = "tl";
inline constexpr char ACTION_KEY_SHORTEN_OUT_OF_MOVE_TIME_COUNT[] = "ofmc";
inline constexpr char ACTION_KEY_SHORTEN_ANY_BOOSTER_TOTAL[] = "tab";
inline constexpr char ACTION_KEY_SHORTEN_DAY_BACK[] = "db";
inline constexpr char ACTION_KEY_SHORTEN_TIME_SLEEP[] = "ts";
inline constexpr char ACTION_KEY_SHORTEN_PIGGY_BANK_FULL[] = "pbf";
inline constexpr char ACTION_KEY_SHORTEN_MONEY_TREE_COMPLETED[] = "mtc";

} // namespace ActionTriggerConst
