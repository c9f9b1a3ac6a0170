/*
 * Names the texts under which values are stored, and lists the same constants once more in one
 * array. A write and a later read meet only through this text, so a constant can be renamed
 * freely, while a changed text leaves the old value behind and reads give their default. Spelling
 * and case follow no single pattern, so a key cannot be worked out from its constant. A new
 * constant has to be added to kAllKeys by hand: without that the code still builds, but the list
 * lacks the key.
 */
#pragma once

#include <array>

/// The keys of the preferences store. Saves depend on their exact spelling.
namespace PlayerPrefConsts {

// Level choice, purchases and settings.
inline constexpr char PREFS_EDITOR_CURRENT_LEVEL[] = "editor_current_lvl";
// DataManager::SelectedLevel reads it while the run has no level yet, with 1 as the default.
// SetSelectedLevel does not write it.
inline constexpr char PREFS_CURRENT_LEVEL[] = "current_lvl";
inline constexpr char PLAYER_REMOVED_ADS[] = "PLAYER_REMOVED_ADS";
inline constexpr char PLAYER_SALEOFF_PURCHASE_TIME[] = "PLAYER_SALEOFF_PURCHASE_TIME";
inline constexpr char PREFS_SOUND_SWITCH[] = "sound_switch";
inline constexpr char PREFS_MUSIC_SWITCH[] = "music_switch";

// Boosters owned.
inline constexpr char PREFS_BOOSTER_LONG_AIM_AMOUNT[] = "booster_amount_long_aim";
inline constexpr char PREFS_BOOSTER_SWAP_3_BALLS_AMOUNT[] = "booster_amount_swap_3_balls";
inline constexpr char PREFS_BOOSTER_RAINBOW_AMOUNT[] = "booster_amount_rainbow";
inline constexpr char PREFS_BOOSTER_AREA_EXPLODING_AMOUNT[] = "booster_amount_area_exploding";
// The text says verticle where the constant says VERTICAL. Amounts are stored under this spelling,
// and under another one GetCounter would find nothing and give 0.
inline constexpr char PREFS_BOOSTER_VERTICAL_EXPLODING_AMOUNT[] = "booster_amount_verticle_exploding";
inline constexpr char PREFS_BOOSTER_HORIZONTAL_EXPLODING_AMOUNT[] = "booster_amount_horizontal_exploding";
inline constexpr char PREFS_UNLOCK_BOOSTER_REWARDED_LEVELS[] = "unlock_booster_rewarded_levels";

// Progress. A key that ends in "_" is a prefix for a level number.
inline constexpr char SAVE_FIRST_TIME_OPEN[] = "save_first_time_open";
inline constexpr char SAVE_LAST_TIME_OPEN[] = "save_last_time_open";
// DataManager::SaveHighestScoreByLevel appends the level, so 12 gives "save_highest_score_12".
// This entry is separate from the score inside a SAVE_LEVEL_ result, which is the one that
// GetHighestScoreByLevel reads.
inline constexpr char SAVE_HIGHEST_SCORE[] = "save_highest_score_";
// Has no closing underscore, so by the rule above it is not a prefix for a level number.
inline constexpr char SAVE_LEVEL_STAR[] = "level_star";
// The text is just "gold", and "star" for the next one. When tracing a value in a save, search for
// the text as well as for the constant.
inline constexpr char SAVE_TOTAL_GOLD[] = "gold";
inline constexpr char SAVE_TOTAL_STAR[] = "star";
// Stored as "daly_gift". The letters must stay as they are for existing saves to be read.
inline constexpr char SAVE_DAILY_GIFT[] = "daly_gift";
// DataManager reads it as a counter, caps it at 99999 and writes it only when the new level is
// higher.
inline constexpr char SAVE_HIGHEST_LEVEL[] = "SAVE_HIGHEST_LEVEL";
// The result of level 12 is under "SAVE_LEVEL_12", as a text such as "3|12500". No other key here
// starts this way, so the key of a level cannot collide with one of them. In kAllKeys it stands as
// the bare prefix, which is not the key of any level.
inline constexpr char SAVE_LEVEL_[] = "SAVE_LEVEL_";

// The first steps of a new player.
inline constexpr char SAVE_FIRST_TIME_WIN_LEVEL01_RECEIVE_GIFT[] = "SAVE_FIRST_TIME_WIN_LEVEL01_RECEIVE_GIFT";
inline constexpr char SAVE_FIRST_TIME_WIN_LEVEL01_NEXTLV02[] = "SAVE_FIRST_TIME_WIN_LEVEL01_NEXTLV02";
inline constexpr char SAVE_FIRST_TIME_WIN_LEVEL02_NEXTLV03[] = "SAVE_FIRST_TIME_WIN_LEVEL02_NEXTLV03";
inline constexpr char SAVE_FIRST_TIME_CLICK_PLAY[] = "SAVE_FIRST_TIME_CLICK_PLAY";
inline constexpr char SAVE_FIRST_TIME_OPEN_MAP[] = "SAVE_FIRST_TIME_OPEN_MAP";
inline constexpr char SAVE_FIRST_PLAY_SEGMENT_LEVEL[] = "first_play_segment_level";

// The user type.
inline constexpr char SAVE_USER_LOSE_COUNT[] = "user_lose_count";
inline constexpr char SAVE_USER_WIN_COUNT[] = "user_win_count";
// The text is "user_level". Do not confuse it with "user_segmentation", which is the key of
// RM_USER_SEGMENTATION_CONFIG.
inline constexpr char SAVE_USER_SEGMENTATION[] = "user_level";
inline constexpr char SAVE_USER_TYPE_LEVEL_IDENTIFICATION[] = "user_type_level_identification";

// Live events and the economy.
inline constexpr char SAVE_ACTIVE_EVENTS[] = "active_events";
inline constexpr char SAVE_SHOWN_UNLOCK_LEVEL_TUTORIAL[] = "shown_unlock_level_tutorial";
inline constexpr char SAVE_TOTAL_PURCHASES_COST[] = "total_purchases_cost";
// Starts with the whole of the key before it. They are still two entries, since a key is looked up
// in full, but a text search for the shorter one finds both.
inline constexpr char SAVE_TOTAL_COST_AND_COUNT[] = "total_purchases_cost_and_count";
inline constexpr char SAVE_HAS_SHOWN_MORE_MOVES_BEFORE[] = "save_has_shows_more_moves_before";
inline constexpr char SAVE_CONTINUE_WINS_COUNT_FOR_SALE_OFF[] = "save_continue_wins_count_for_sale_off";
inline constexpr char SAVE_CONTINUE_WINS_COUNT_FOR_REMOVE_ADS[] = "save_continue_wins_count_for_remove_ads";
inline constexpr char SAVE_WAITING_FOR_UPDATING_VERSION[] = "save_waiting_for_updating_version";
inline constexpr char SAVE_ACTIVATING_PIGGY_BANK[] = "save_activating_piggy_bank";
inline constexpr char SAVE_ACTIVATING_MONEY_TREE[] = "save_activating_money_tree";

// Cached remote texts.
inline constexpr char RM_SALEOFF[] = "sale_off";
inline constexpr char RM_SALEOFF_TIME[] = "sale_off_time";
inline constexpr char RM_DAILY_REWARD[] = "daily_reward";
inline constexpr char RM_LEVEL_REWARD[] = "level_reward";
inline constexpr char RM_ADS_CONFIG[] = "ads_config";
inline constexpr char RM_MORE_COINS_CONFIG[] = "more_coins_config";
inline constexpr char RM_IAP_SHOP_CONFIG[] = "iap_shop_config";
inline constexpr char RM_OUT_OF_MOVE_CONFIG[] = "out_of_move_config";
inline constexpr char RM_MORE_MOVES_CONFIG[] = "more_moves_config";
inline constexpr char RM_REMOVE_ADS_CONFIG[] = "remove_ads_config";
// The text is in capitals and keeps the RM_ start, unlike the others of this group, so a
// case-sensitive search for lower-case keys misses it.
inline constexpr char RM_PRODUCT_IDS_CONFIG[] = "RM_PRODUCT_IDS_CONFIG";
inline constexpr char RM_REWARDED_VIDEOS_CONFIG[] = "rewarded_videos_config";
inline constexpr char RM_UNLOCK_BOOSTER_CONFIG[] = "unlock_booster_config";
inline constexpr char RM_BUY_BOOSTER_CONFIG[] = "buy_booster_config";
inline constexpr char RM_COMBO_REWARD_CONFIG[] = "combo_reward_config";
inline constexpr char RM_EVENT_CONFIG[] = "event_config";
inline constexpr char RM_USER_SEGMENTATION_CONFIG[] = "user_segmentation";
inline constexpr char RM_POLICY_CONFIG[] = "privacy_policy";
inline constexpr char RM_UPDATE_VERSION[] = "update_version_config";
inline constexpr char RM_IAP_SCRIPTS_CONFIG[] = "iap_scripts_config";
inline constexpr char RM_IAP_PACKS_CONFIG[] = "iap_packs_config";
inline constexpr char RM_PIGGY_BANK_CONFIG[] = "piggy_bank_config";
// Also the last entry of kAllKeys, which keeps the order of declaration: a key added after this
// one goes at the end there too.
inline constexpr char RM_MONEY_TREE_CONFIG[] = "money_tree_config";

/// Every key above, in order, for the preferences editor.
inline constexpr auto kAllKeys = std::to_array<const char*>({
    PREFS_EDITOR_CURRENT_LEVEL,
    PREFS_CURRENT_LEVEL,
    PLAYER_REMOVED_ADS,
    PLAYER_SALEOFF_PURCHASE_TIME,
    PREFS_SOUND_SWITCH,
    PREFS_MUSIC_SWITCH,
    PREFS_BOOSTER_LONG_AIM_AMOUNT,
    PREFS_BOOSTER_SWAP_3_BALLS_AMOUNT,
    PREFS_BOOSTER_RAINBOW_AMOUNT,
    PREFS_BOOSTER_AREA_EXPLODING_AMOUNT,
    PREFS_BOOSTER_VERTICAL_EXPLODING_AMOUNT,
    PREFS_BOOSTER_HORIZONTAL_EXPLODING_AMOUNT,
    PREFS_UNLOCK_BOOSTER_REWARDED_LEVELS,
    SAVE_FIRST_TIME_OPEN,
    SAVE_LAST_TIME_OPEN,
    SAVE_HIGHEST_SCORE,
    SAVE_LEVEL_STAR,
    SAVE_TOTAL_GOLD,
    SAVE_TOTAL_STAR,
    SAVE_DAILY_GIFT,
    SAVE_HIGHEST_LEVEL,
    SAVE_LEVEL_,
    SAVE_FIRST_TIME_WIN_LEVEL01_RECEIVE_GIFT,
    SAVE_FIRST_TIME_WIN_LEVEL01_NEXTLV02,
    SAVE_FIRST_TIME_WIN_LEVEL02_NEXTLV03,
    SAVE_FIRST_TIME_CLICK_PLAY,
    SAVE_FIRST_TIME_OPEN_MAP,
    SAVE_FIRST_PLAY_SEGMENT_LEVEL,
    SAVE_USER_LOSE_COUNT,
    SAVE_USER_WIN_COUNT,
    SAVE_USER_SEGMENTATION,
    SAVE_USER_TYPE_LEVEL_IDENTIFICATION,
    SAVE_ACTIVE_EVENTS,
    SAVE_SHOWN_UNLOCK_LEVEL_TUTORIAL,
    SAVE_TOTAL_PURCHASES_COST,
    SAVE_TOTAL_COST_AND_COUNT,
    SAVE_HAS_SHOWN_MORE_MOVES_BEFORE,
    SAVE_CONTINUE_WINS_COUNT_FOR_SALE_OFF,
    SAVE_CONTINUE_WINS_COUNT_FOR_REMOVE_ADS,
    SAVE_WAITING_FOR_UPDATING_VERSION,
    SAVE_ACTIVATING_PIGGY_BANK,
    SAVE_ACTIVATING_MONEY_TREE,
    RM_SALEOFF,
    RM_SALEOFF_TIME,
    RM_DAILY_REWARD,
    RM_LEVEL_REWARD,
    RM_ADS_CONFIG,
    RM_MORE_COINS_CONFIG,
    RM_IAP_SHOP_CONFIG,
    RM_OUT_OF_MOVE_CONFIG,
    RM_MORE_MOVES_CONFIG,
    RM_REMOVE_ADS_CONFIG,
    RM_PRODUCT_IDS_CONFIG,
    RM_REWARDED_VIDEOS_CONFIG,
    RM_UNLOCK_BOOSTER_CONFIG,
    RM_BUY_BOOSTER_CONFIG,
    RM_COMBO_REWARD_CONFIG,
    RM_EVENT_CONFIG,
    RM_USER_SEGMENTATION_CONFIG,
    RM_POLICY_CONFIG,
    RM_UPDATE_VERSION,
    RM_IAP_SCRIPTS_CONFIG,
    RM_IAP_PACKS_CONFIG,
    RM_PIGGY_BANK_CONFIG,
    RM_MONEY_TREE_CONFIG,
});

} // namespace PlayerPrefConsts
