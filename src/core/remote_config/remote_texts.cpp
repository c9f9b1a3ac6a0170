/*
 * Lists the remote texts in one constant table and hands it out whole, or as a copy sorted by one
 * of its two order columns. Each row ties a server key to a cache key, a shipped JSON file and a
 * parser in RemoteRecords, so one row describes a text from fetching to parsing. The shipped file
 * is read anew from the resources at each request for the default text; nothing is cached here.
 */
#include "core/remote_config/remote_texts.h"

#include "core/logger.h"
#include "core/persistence/player_pref_consts.h"
#include "core/remote_config/remote_records.h"
#include "engine/resources/resources.h"

#include <algorithm>

namespace {

using namespace PlayerPrefConsts;

// Rows are positional: the last two numbers are fillOrder, then parseOrder. The order of the rows
// matters too, as All() exposes it. Within each column the numbers are distinct, fillOrder running
// from 1 to 20 and parseOrder from 0 to 19. The row with parseOrder 0 is "remove_ad", whose parser
// is null, so a caller that walks the parse order meets it first and must test the pointer before
// calling.
constexpr RemoteText kTexts[] = {
    {"ad_config", RM_ADS_CONFIG, "AdsConfig", &RemoteRecords::LoadAdsConfigures, 1, 1},
    {"product_id", RM_PRODUCT_IDS_CONFIG, "Product_Ids", &RemoteRecords::LoadProductIdsConfig, 8, 2},
    {"daily_gift", RM_DAILY_REWARD, "DailyRewardedConfig", &RemoteRecords::LoadDailyGiftConfig, 6, 10},
    {"combo_config", RM_COMBO_REWARD_CONFIG, "RewardedComboConfig", &RemoteRecords::LoadComboConfig, 2, 8},
    {"unlock_booster", RM_UNLOCK_BOOSTER_CONFIG, "UnlockBoosterConfig", &RemoteRecords::LoadUnlockBoosterConfig, 5, 4},
    {"buy_booster", RM_BUY_BOOSTER_CONFIG, "BuyBoosterConfig", &RemoteRecords::LoadBuyBoosterConfig, 13, 9},
    {"rewarded_videos", RM_REWARDED_VIDEOS_CONFIG, "RewardedVideoConfig", &RemoteRecords::LoadRewardedVideoConfig, 7,
     3},
    {"remove_ad", RM_REMOVE_ADS_CONFIG, "RemoveAdsConfig", nullptr, 9, 0},
    {"buy_coins", RM_MORE_COINS_CONFIG, "MoreCoinsConfig", &RemoteRecords::LoadMoreCoinsConfig, 10, 5},
    {"iap_config", RM_IAP_SHOP_CONFIG, "IAPShopConfig", &RemoteRecords::LoadIAPShopConfig, 15, 14},
    {"out_of_move", RM_OUT_OF_MOVE_CONFIG, "OutOfMoveConfig", &RemoteRecords::LoadOutOfMoveConfig, 11, 7},
    {"add_bubbles_from_lavar", RM_MORE_MOVES_CONFIG, "MoreMovesConfig", &RemoteRecords::LoadMoreMovesConfig, 12, 6},
    {"event_config", RM_EVENT_CONFIG, "EventRemoteConfig", &RemoteRecords::LoadEventRemoteConfig, 4, 11},
    {"user_segmentation", RM_USER_SEGMENTATION_CONFIG, "UserSegmentationConfig", &RemoteRecords::LoadUserSegmentation,
     3, 12},
    {"privacy_policy", RM_POLICY_CONFIG, "PolicyConfigures", &RemoteRecords::LoadPolicyConfig, 14, 13},
    {"update", RM_UPDATE_VERSION, "UpdateConfig", &RemoteRecords::LoadUpdateVersionConfig, 16, 15},
    {"iap_event_config", RM_IAP_SCRIPTS_CONFIG, "IAPScriptConfig", &RemoteRecords::LoadIAPScriptConfig, 17, 16},
    {"iap_product_config", RM_IAP_PACKS_CONFIG, "IAPPacksConfig", &RemoteRecords::LoadIAPPacksConfig, 18, 17},
    {"piggy_bank", RM_PIGGY_BANK_CONFIG, "PiggyBankConfig", &RemoteRecords::LoadPiggyBankConfig, 19, 18},
    {"money_tree", RM_MONEY_TREE_CONFIG, "MoneyTreeConfig", &RemoteRecords::LoadMoneyTreeConfig, 20, 19},
};

} // namespace

std::span<const RemoteText> RemoteText::All() {
    return kTexts;
}

std::vector<RemoteText> RemoteText::SortedBy(int RemoteText::*order) {
    std::vector<RemoteText> texts(All().begin(), All().end());
    // The member pointer serves as the projection: with &RemoteText::fillOrder, "ad_config" (1)
    // comes first and "combo_config" (2) next. The sort is not stable, so two rows with equal
    // numbers would come out in no fixed order.
    std::ranges::sort(texts, {}, order);
    return texts;
}

std::string RemoteText::DefaultPath() const {
    return fmt::format("remote/{}.json", defaultResource);
}

std::string RemoteText::DefaultText() const {
    const std::optional<std::string> text = Engine::Resources::ReadText(DefaultPath());
    if (!text)
        Logger::e("The shipped text {} is missing", DefaultPath());
    // A missing file and an empty one both give "" here; only the missing one is logged.
    return text.value_or("");
}
