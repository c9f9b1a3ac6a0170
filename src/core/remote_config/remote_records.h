/*
 * Gathers in one struct the parsed form of the remote texts, so that a single object carries the
 * results of all the load methods. The methods share one signature, which lets the rows of the
 * table in remote_texts.cpp name them by member pointer and a caller run them in a loop on one
 * instance. The struct holds no lock: different parsers may fill it side by side, but two runs of
 * the same parser on one instance need to be kept apart.
 */
#pragma once

#include "ads/ads_configures.h"
#include "core/persistence/user_seg_configures.h"
#include "core/remote_config/records/app_configures.h"
#include "core/remote_config/records/buy_booster_configures.h"
#include "core/remote_config/records/combo_reward_configures.h"
#include "core/remote_config/records/more_coins_configures.h"
#include "core/remote_config/records/more_moves_configures.h"
#include "core/remote_config/records/out_of_move_rm_configures.h"
#include "core/remote_config/records/rewarded_video_configures.h"
#include "core/remote_config/records/unlock_booster_configures.h"
#include "economy/daily_gift/daily_gift_data.h"
#include "economy/money_tree/money_tree_configures.h"
#include "economy/offers/iap_script.h"
#include "economy/packs/iap_pack_configures.h"
#include "economy/packs/iap_shop_configures.h"
#include "economy/packs/product_in_app.h"
#include "economy/piggy_bank/piggy_bank_configures.h"
#include "events/event_remote_configures.h"

#include <string_view>
#include <vector>

/// The records of all remote texts, with the parser of each. A parser fills its own record and touches nothing else,
/// so it may run on any thread. It reads what is missing as 0 or empty, and throws for a text that is not JSON.
struct RemoteRecords {
    AdsConfigures ads;
    std::vector<Product_InApp> products;
    RewardedVideoConfigures rewardedVideos;
    UnlockBoosterConfigures unlockBoosters;
    MoreCoinsConfigures moreCoins;
    MoreMovesConfigures moreMoves;
    OutOfMoveRMConfigures outOfMove;
    ComboRewardConfigures combo;
    BuyBoosterConfigures buyBoosters;
    DailyGiftData dailyGift;
    EventRemoteConfigures events;
    UserSegConfigures userSegmentation;
    PolicyConfigures policy;
    IAPShopConfigures shop;
    UpdateVersionConfigures updateVersion;
    std::vector<IAPScript> scripts;
    IAPPackConfigures packs;
    PiggyBankConfigures piggyBank;
    MoneyTreeConfigures moneyTree;
    // No load method is declared for this one: the table row for "remove_ad" has a null parser, so
    // walking the table leaves this record as it was.
    RemoveAdsConfigure removeAds;

    // Each signature has to match RemoteText::parser exactly, or its table row does not compile.
    // The text is only viewed, so its buffer must last until the call returns.
    void LoadAdsConfigures(std::string_view text);
    void LoadProductIdsConfig(std::string_view text);
    void LoadRewardedVideoConfig(std::string_view text);
    void LoadUnlockBoosterConfig(std::string_view text);
    void LoadMoreCoinsConfig(std::string_view text);
    // The table ties this to the server key "add_bubbles_from_lavar".
    void LoadMoreMovesConfig(std::string_view text);
    void LoadOutOfMoveConfig(std::string_view text);
    void LoadComboConfig(std::string_view text);
    void LoadBuyBoosterConfig(std::string_view text);
    void LoadDailyGiftConfig(std::string_view text);
    void LoadEventRemoteConfig(std::string_view text);
    void LoadUserSegmentation(std::string_view text);
    void LoadPolicyConfig(std::string_view text);
    void LoadIAPShopConfig(std::string_view text);
    void LoadUpdateVersionConfig(std::string_view text);
    // Serves "iap_event_config"; the similar key "event_config" goes to LoadEventRemoteConfig.
    void LoadIAPScriptConfig(std::string_view text);
    void LoadIAPPacksConfig(std::string_view text);
    void LoadPiggyBankConfig(std::string_view text);
    void LoadMoneyTreeConfig(std::string_view text);
};
