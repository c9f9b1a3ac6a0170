/*
 * Gives compile-time names to strings that are otherwise matched letter by letter, so a misspelt
 * constant fails to compile instead of silently missing its key, popup or event. The
 * using-declarations republish the cache keys of PlayerPrefConsts under a second qualifier: both
 * spellings denote the same entity, and a change there shows up here. The remaining strings are
 * inline constexpr arrays, which lets many translation units include this header and still share
 * one object for each name. It holds no mutable state and asks for no order of use.
 */
#pragma once

#include "core/persistence/player_pref_consts.h"

/// The names that several systems must agree on: cached texts, live events, popups, ad types and analytics.
namespace Const {

// Cache keys of the remote texts.
using PlayerPrefConsts::RM_ADS_CONFIG;
using PlayerPrefConsts::RM_BUY_BOOSTER_CONFIG;
using PlayerPrefConsts::RM_COMBO_REWARD_CONFIG;
using PlayerPrefConsts::RM_DAILY_REWARD;
using PlayerPrefConsts::RM_EVENT_CONFIG;
using PlayerPrefConsts::RM_IAP_PACKS_CONFIG;
using PlayerPrefConsts::RM_IAP_SCRIPTS_CONFIG;
using PlayerPrefConsts::RM_IAP_SHOP_CONFIG;
using PlayerPrefConsts::RM_LEVEL_REWARD;
using PlayerPrefConsts::RM_MONEY_TREE_CONFIG;
using PlayerPrefConsts::RM_MORE_COINS_CONFIG;
using PlayerPrefConsts::RM_MORE_MOVES_CONFIG;
using PlayerPrefConsts::RM_OUT_OF_MOVE_CONFIG;
using PlayerPrefConsts::RM_PIGGY_BANK_CONFIG;
using PlayerPrefConsts::RM_POLICY_CONFIG;
using PlayerPrefConsts::RM_PRODUCT_IDS_CONFIG;
using PlayerPrefConsts::RM_REMOVE_ADS_CONFIG;
using PlayerPrefConsts::RM_REWARDED_VIDEOS_CONFIG;
using PlayerPrefConsts::RM_SALEOFF;
using PlayerPrefConsts::RM_SALEOFF_TIME;
using PlayerPrefConsts::RM_UNLOCK_BOOSTER_CONFIG;
using PlayerPrefConsts::RM_UPDATE_VERSION;
using PlayerPrefConsts::RM_USER_SEGMENTATION_CONFIG;
inline constexpr char RM_SALEOFF_DEFAULT_DATA[] = "";
inline constexpr char RM_DAILY_REWARD_DEFAULT_DATA[] = "";
inline constexpr char RM_LEVEL_REWARD_DEFAULT_DATA[] = "";

// Live-event kinds. They are stored in saves, so their spelling is fixed.
inline constexpr char RM_EVENT_NAME_HOT_STREAK[] = "hot_streak";
// The stored text is longer than the constant's name suggests, so it can't be worked out from the
// name. These are char arrays: == between two of them compares addresses, not letters, so one side
// has to be a std::string or std::string_view.
inline constexpr char RM_EVENT_NAME_SAVE_BABY[] = "save_baby_flumos";
inline constexpr char RM_EVENT_NAME_LEVEL_RUSH[] = "level_rush";
inline constexpr char RM_EVENT_NAME_UNLOCK_LEVEL[] = "unlock_level";
inline constexpr char RM_EVENT_NAME_COLLECT_STARS[] = "collect_star";
// The same letters name a music track in SoundManager, but as a literal of its own. Editing one
// leaves the other alone.
inline constexpr char RM_EVENT_NAME_COLLECT_CHESTNUTS[] = "collect_chestnut";
inline constexpr char RM_EVENT_NAME_SAVE_SQUIRRELS[] = "save_baby_squirrels";
// Equal in text to KEY_DAILY_QUEST_MODE below, just as treasure_hunt and climb_tree equal their
// mode keys. The definitions are separate, so renaming an analytics mode doesn't disturb the event
// kind held in saves.
inline constexpr char RM_EVENT_NAME_DAILY_QUESTS[] = "daily_quest";
inline constexpr char RM_EVENT_NAME_TREASURE_HUNT[] = "treasure_hunt";
inline constexpr char RM_EVENT_NAME_CLIMB_TREE[] = "climb_tree";
inline constexpr char RM_EVENT_NAME_TOURNAMENT[] = "tourmanent";
inline constexpr char RM_EVENT_NAME_PIGGY_BANK[] = "piggy_bank";
inline constexpr char RM_EVENT_NAME_MONEY_TREE[] = "money_tree";

// Preference keys of the daily gift. The blank that ends the bonus key is part of it.
inline constexpr char DAILY_FIRST_DAY[] = "DAILY_FIRST_DAY";
inline constexpr char DAILY_BONUS_DAY[] = "DAILY_BONUS_DAY ";
inline constexpr char DAILY_LAST_RECEIVED_DAY[] = "DAILY_LAST_RECEIVED_DAY";
inline constexpr char LAST_REWARD_TIME[] = "LastRewardTime";
// This key is also the beginning of LastRewardTime, so a search by prefix would hit both entries.
// Only a match on the whole key tells them apart.
inline constexpr char LAST_REWARD[] = "LastReward";

// The names under which popups are registered and opened.
inline constexpr char POPUP_LEVEL_SELECT[] = "Popup_LevelSelect";
inline constexpr char POPUP_UNLOCK_REWARDED[] = "Popup_unlockLevelRewarded";
inline constexpr char POPUP_DAILY_REWARDS[] = "Popup_DailyRewards";
// Some names begin with Popup_ and others end in a blank and Popup. No rule yields the text from
// the constant, so registering and opening should both go through the constant rather than a
// retyped literal.
inline constexpr char POPUP_IAP_SHOP[] = "IAP Shop Popup";
inline constexpr char POPUP_PURCHASED_COIN[] = "Popup_PurchasedCoin";
inline constexpr char POPUP_PURCHASED_FAILED[] = "Purchased Failed Popup";
inline constexpr char POPUP_CREDIT[] = "Popup Credit";
inline constexpr char POPUP_STREAK[] = "Streak Event Popup";
inline constexpr char POPUP_END_EVENT[] = "Popup_EndEvent";
inline constexpr char POPUP_SAVE_BABIES_EVENT[] = "Popup_SaveBabiesQuestEvent";
inline constexpr char POPUP_LEVEL_RUSH_EVENT[] = "Popup_LevelRushQuestEvent";
inline constexpr char POPUP_UNLOCK_LEVEL_EVENT[] = "Popup_UnlockLevelQuestEvent";
inline constexpr char POPUP_QUEST_REWARD_EVENT[] = "Popup_QuestEventReward";
// Popup_QuestEvent is the start of Popup_QuestEventReward above, and Popup_Update is the start of
// Popup_UpdateVersionRewards below. Names must be compared whole.
inline constexpr char POPUP_QUEST_EVENT[] = "Popup_QuestEvent";
inline constexpr char POPUP_DAILY_QUEST_EVENT[] = "Popup_DailyQuest";
inline constexpr char POPUP_UP_COMING_EVENT[] = "Popup_UpComingEvent";
inline constexpr char POPUP_DUNGEON_EVENT[] = "Popup_DungeonEvent";
// The text says ComeBack where the constant says WELCOME_BACK, so a search for the popup by its
// registered name needs the text.
inline constexpr char POPUP_WELCOME_BACK[] = "ComeBack Popup";
inline constexpr char POPUP_WIN[] = "Win Popup";
inline constexpr char POPUP_LOSE[] = "Lose Popup";
inline constexpr char POPUP_REMOVE_ADS[] = "Popup_RemoveAds";
inline constexpr char POPUP_UPDATE_VERSION[] = "Popup_Update";
inline constexpr char POPUP_UPDATE_VERSION_REWARDS[] = "Popup_UpdateVersionRewards";
inline constexpr char POPUP_NO_CONNECTION[] = "No Connection Popup";
inline constexpr char POPUP_SPECIAL_SALE_OFF[] = "Popup_SpecialSaleOff";
inline constexpr char POPUP_HIGH_PACK_SALE_OFF[] = "Popup_HighPack";
inline constexpr char POPUP_PIGGY_BANK_ANNOUNCEMENT[] = "Popup_GotNewPiggyBank";
inline constexpr char POPUP_PIGGY_BANK[] = "Popup_PiggyBank";
inline constexpr char POPUP_BREAK_PIGGY_BANK[] = "Popup_BreakPiggyBank";
inline constexpr char POPUP_MONEY_TREE_ANNOUNCEMENT[] = "Popup_GotNewMoneyTree";
inline constexpr char POPUP_MONEY_TREE[] = "Popup_MoneyTree";
inline constexpr char POPUP_RENEW_MONEY_TREE[] = "Popup_RenewMoneyTree";
inline constexpr char POPUP_OBJECTIVE[] = "Objective Popup";
inline constexpr char POPUP_OUT_OF_MOVE[] = "OutOfMove Popup";
inline constexpr char POPUP_MORE_MOVES[] = "More Moves Popup";
// The streak variant can't be formed by adding a suffix to the plain name: OutOfMove Popup becomes
// OOM With Streak Popup. The pair for quitting below differs in the same way.
inline constexpr char POPUP_OUT_OF_MOVE_WITH_STREAK[] = "OOM With Streak Popup";
inline constexpr char POPUP_QUIT_IN_GAME[] = "Quit Ingame Popup";
inline constexpr char POPUP_QUIT_IN_GAME_WITH_STREAK[] = "Quit Event Streak Popup";
inline constexpr char POPUP_DEATH_BUBBLE[] = "Death Bubble Popup";
inline constexpr char POPUP_BOOSTER_SHOP[] = "Popup_BuyBooster";

// Ad types.
inline constexpr char ADS_BANNER_TYPE[] = "banner";
inline constexpr char ADS_INTERSTITIAL_TYPE[] = "interstitial";
// The value is rewarded alone, without the word video that the constant carries.
inline constexpr char ADS_VIDEO_REWARDED_TYPE[] = "rewarded";

// Analytics names.
inline constexpr char KEY_DAILY_QUEST_MODE[] = "daily_quest";
inline constexpr char KEY_DUNGEON_QUEST_MODE[] = "dungeon_quest";
inline constexpr char KEY_TREASURE_HUNT_MODE[] = "treasure_hunt";
inline constexpr char KEY_CLIMB_TREE_MODE[] = "climb_tree";
inline constexpr char KEY_START_LEVEL[] = "start_level";
inline constexpr char KEY_GAME_COMPLETE[] = "game_complete";
inline constexpr char KEY_REPLAY[] = "replay";
inline constexpr char KEY_NEXT[] = "next";
inline constexpr char KEY_BACK[] = "back";
inline constexpr char KEY_GAME_OVER[] = "game_over";
inline constexpr char KEY_BUY_BOOSTER[] = "buy_booster";
inline constexpr char KEY_OUT_OF_MOVE[] = "out_of_move";
inline constexpr char KEY_BUY_MOVES[] = "buy_moves";
inline constexpr char KEY_USED_BOOSTER[] = "used_booster";
// The text says watch where the constant says WATCHED. Changing the text to match would split the
// figures between an old and a new name.
inline constexpr char KEY_WATCHED_VIDEO[] = "watch_rewarded_video";
inline constexpr char KEY_DAILY_GIFT[] = "daily_gift";
inline constexpr char KEY_IAP[] = "iap";
inline constexpr char KEY_SALE_OFF[] = "sale_off";
inline constexpr char KEY_START_EVENT[] = "start_event";
inline constexpr char KEY_MAX_LEVEL_COMPLETE[] = "max_level_complete";
inline constexpr char KEY_DAY_BACK[] = "day_back";
inline constexpr char KEY_TIME_SLEEP[] = "time_sleep";
inline constexpr char KEY_USER_TYPE[] = "user_type";
inline constexpr char KEY_LOST_FOCUS[] = "lost_focus";
inline constexpr char KEY_OS_VERSION[] = "os_version";
inline constexpr char KEY_TOTAL_PURCHASE[] = "total_purchase";

} // namespace Const
