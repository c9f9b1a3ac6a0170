// The shipped remote texts must agree with the code and with one another.
#include "core/game_services_test.h"
#include "core/remote_config/remote_records.h"
#include "core/utils.h"
#include "economy/offers/iap_script_const.h"
#include "economy/offers/iap_scripts_manager.h"
#include "economy/packs/in_app_manager.h"
#include "economy/rewards/rewarded_item_configures.h"
#include "economy/rewards/rewards.h"
#include "events/event_animation_data_configures.h"
#include "level_ui/results/result_popup_parts.h"
#include "platform/build_settings.h"

#include <set>

using namespace testing;

namespace {

// Bounds both the out-of-move lookup and the scan for interstitials, whose limit of one level in
// ten comes to 70 levels.
constexpr int kLastLevel = 700;
// Used from two sides: a special quest's series must end at or below it, and a user segment must
// name a level above it. A segment for level 11 therefore cannot replace the moves inside a series
// of ten.
constexpr int kLongestEventSeries = 10;
constexpr LevelMode kModes[] = {LevelMode::NORMAL, LevelMode::DAILY_QUEST, LevelMode::TREASURE_HUNT,
                                LevelMode::CLIMB_TREE, LevelMode::TOURNAMENT};

class ShippedTexts : public GameServicesTest {
protected:
    // Loads the services before the test body runs, so a test can read Config() at once.
    ShippedTexts() { Initialize(); }

    // The found item's type is compared with the id, so an entry returned for some other type
    // fails as well. The id is printed when the amount is 0 or less.
    static void ExpectGrantable(const std::string& id, int amount) {
        EXPECT_EQ(RewardedItemConfigures::Get().GetRewardedItemByType(id).type, id);
        EXPECT_GT(amount, 0) << id;
    }

    // Takes any list of pairs of id and amount. The bank and the tree are passed over, amount
    // included, as they are not looked up as rewarded items here.
    template <class List>
    static void ExpectGrantable(const List& rewards) {
        for (const auto& [id, amount] : rewards) {
            if (id != RewardId::PIGGY_BANK && id != RewardId::MONEY_TREE)
                ExpectGrantable(id, amount);
        }
    }

    // The price is a whole number in the texts and a string at the store: 5 must be listed there
    // as exactly "$5", without cents.
    static void ExpectPriced(const std::string& productId, int price) {
        EXPECT_EQ(InAppManager::GetProductPrice(productId), fmt::format("${}", price)) << productId;
    }
};

// FieldsAre names every field of a record in order, so a field added to one of these structs must
// be added to its matcher too.
TEST_F(ShippedTexts, BoostersUnlockAtTheirTutorialsAndCanBeBought) {
    const std::pair<const char*, int> unlocks[] = {{"fire", 5},        {"firecracker", 8}, {"rainbow", 12},
                                                   {"extend_aim", 13}, {"swap_3", 14},     {"lightning", 15}};
    for (const auto& [id, level] : unlocks) {
        // Pointee fails on a null pointer, so a booster that is missing from the text is reported
        // instead of dereferenced.
        EXPECT_THAT(Config().UnlockBoosterConfigures().GetUnlockBoosterDataByBooster(id),
                    Pointee(FieldsAre(id, level, Gt(0))));
        EXPECT_THAT(Config().RM_BuyBoosterConfigures().GetConfiguresByBoosterType(id),
                    Pointee(FieldsAre(id, Not(IsEmpty()))));
    }
    EXPECT_EQ(Config().RM_ComboRewardConfigures().GetLevelUnlockByMode(LevelMode::NORMAL), 7);
    EXPECT_NE(Config().RewardedVideoConfigures().GetBoosterVideoRewardedByScreen("objective", 19, LevelMode::NORMAL),
              "");
    // Asks for the ninth turn on the last level, to show that high turns and levels still find a
    // record in each mode.
    for (const LevelMode mode : kModes)
        EXPECT_THAT(Config().RM_OOMConfigures().GetTurnConfigure(mode, kLastLevel, 9),
                    Pointee(FieldsAre(_, _, Gt(0), Gt(0))));
}

TEST_F(ShippedTexts, ListsSplitAtUnderscoresHoldWholeBoosterIds) {
    // An id such as extend_aim contains the separator itself. Split without care it would become
    // "extend" and "aim", so every entry has to lead to a counter key.
    const auto areBoosters = Each(ResultOf(Rewards::BoosterCounterKey, NotNull()));
    for (const auto& mode : Config().RM_ComboRewardConfigures().configures)
        EXPECT_THAT(mode.configures, Each(FieldsAre(_, areBoosters)));
    for (const auto& mode : Config().RewardedVideoConfigures().configures)
        EXPECT_THAT(mode.configures, Each(FieldsAre(_, Each(FieldsAre(areBoosters, _)))));
}

// Each round wins one level and lets a fifth of a day pass, so the 60 levels take 12 days. Level
// and clock move before ConfigureActiveEvents, which has to see both.
TEST_F(ShippedTexts, APlayerWhoWinsFiveLevelsADayMeetsEveryKindOfEvent) {
    EventRemoteConfigures& events = Config().EventConfigures();
    EXPECT_THAT(events.FindUpComingEvents(), SizeIs(3));

    // A set, because an event that stays active over several levels is met again in each round but
    // counts once.
    std::set<std::string> met;
    for (int level = 1; level <= 60; ++level) {
        SetHighestLevel(level);
        Pass(kDay / 5);
        events.ConfigureActiveEvents();
        for (const EventInstance& instance : events.activeEvents)
            met.insert(instance->eventName);
    }
    EXPECT_THAT(met, SizeIs(13));
    for (const std::string& kind : met)
        EXPECT_NE(EventAnimationDataConfigures::Get().GetAnimationDataByName(kind), nullptr) << kind;
}

// Here 25 levels are won a day, so the 130 levels pass in little more than five days and events
// pile up by level rather than by time. The first level with too many rows ends the test.
TEST_F(ShippedTexts, APlayerWhoRacesAheadWaitsForAtMostThreeRowsInTheWinPopup) {
    EventRemoteConfigures& events = Config().EventConfigures();
    for (int level = 1; level <= 130; ++level) {
        SetHighestLevel(level);
        Pass(kDay / 25);
        events.ConfigureActiveEvents();
        ASSERT_LE(ResultPopup::EventsOfMode(LevelMode::NORMAL).size(), 3u) << "at level " << level;
    }
}

TEST_F(ShippedTexts, EventsFitTheMapsThatShowThem) {
    EventRemoteConfigures& events = Config().EventConfigures();
    // Without a group of priority 1 the map shows no up-coming events.
    EXPECT_THAT(events.configures, Contains(Field(&EventRemoteData::priority, 1)));
    // Reads the first and last progress points of several events directly, so those lists must not
    // be empty.
    for (const EventRemoteData& event : events.configures) {
        SCOPED_TRACE(event.name);
        // Equal neighbours and an empty list also count as sorted; a level lower than the one
        // before it does not.
        EXPECT_TRUE(std::ranges::is_sorted(event.triggerLevels));
        // The bank and the tree run beside everything else, and must not hold back the events of a tier.
        if (event.name == Const::RM_EVENT_NAME_PIGGY_BANK || event.name == Const::RM_EVENT_NAME_MONEY_TREE) {
            EXPECT_EQ(event.priority, EventRemoteData::kIndependent);
        }
        for (const EventConditionData& milestone : event.conditions)
            ExpectGrantable(milestone.rewards);
        // A tournament may end at one of these three totals of points and at no other.
        if (event.name == Const::RM_EVENT_NAME_TOURNAMENT) {
            EXPECT_THAT(event.progressPoints.back(), AnyOf(5, 6, 10));
        }
        // The last progress point is the length of the series. If it is 6, levels 1 to 6 must load
        // under the event's own file prefix, and a gap is reported with its level number.
        if (Zorvik::Utils::IsSpecialQuestEvent(event.name)) {
            EXPECT_LE(event.progressPoints.back(), kLongestEventSeries);
            // Each point is one won level of the event's own series.
            const LevelMode mode = Zorvik::Utils::GetLevelModeByName(event.name);
            for (int level = 1; level <= event.progressPoints.back(); ++level)
                EXPECT_NE(Zorvik::Utils::LoadLevelDataById(level, mode, event.levelFileNamePrefix), nullptr) << level;
        }
    }

    // The map cannot be dragged before the first gift is paid, and has five gift boxes for its thirty nodes.
    const EventRemoteData* gifts = events.GetEventByAttribute(events.GetUnlockLevelEventAttribute());
    // Stops the test on null, since the lines below dereference the pointer.
    ASSERT_NE(gifts, nullptr);
    EXPECT_THAT(gifts->triggerLevels, ElementsAre(0));
    EXPECT_EQ(gifts->priority, EventRemoteData::kIndependent);
    EXPECT_LT(gifts->duration, 0);
    EXPECT_EQ(gifts->progressPoints.front(), 1);
    // Compares each gift with the one five places before it. If the first is at point 1, the sixth
    // must be at 32 or later, so six gifts never fall within thirty points. With fewer than six
    // gifts the loop does not run, and starting at 5 keeps the unsigned index from wrapping.
    for (std::size_t sixth = 5; sixth < gifts->progressPoints.size(); ++sixth)
        EXPECT_GT(gifts->progressPoints[sixth] - gifts->progressPoints[sixth - 5], 30);

    // A segment replaces the moves of that level number in every mode.
    EXPECT_THAT(Config().UserSegmentation().levels, Each(FieldsAre(Gt(kLongestEventSeries), SizeIs(4))));
}

TEST_F(ShippedTexts, EveryPlacementHasAnAdAndInterstitialsAreRare) {
    const ::AdsConfigures& ads = Config().AdsConfigures();
    // The fixed video placements. The loop below adds one for each event with a milestone that can
    // be doubled, named "double_reward_" and the event's name, so a new event of that kind needs
    // an ad record too.
    std::vector<std::string> videos = {
        "retry_with_booster", "start_with_booster_select_level", "start_with_booster_lose", "objective",
        "out_of_move",        "double_reward_daily_gift"};
    for (const EventRemoteData& event : Config().EventConfigures().configures) {
        if (std::ranges::any_of(event.conditions, &EventConditionData::canDoubleReward))
            videos.push_back("double_reward_" + event.name);
    }
    for (const std::string& placement : videos)
        EXPECT_THAT(ads.GetAdsDataByScreen(placement), Pointee(Field(&RemoteAdsData::type, "rewarded"))) << placement;
    EXPECT_THAT(ads.GetAdsDataByScreen("bottom"), Pointee(Field(&RemoteAdsData::type, "banner")));

    // Loading follows the first record of a type, so that one must not skip levels.
    EXPECT_THAT(ads.GetInterstitialAdsData()->ignoreLevels, IsEmpty());
    for (const char* placement : {"complete", "close_game_complete", "close_game_over", "lost_focus"}) {
        const RemoteAdsData* ad = ads.GetAdsDataByScreen(placement);
        ASSERT_THAT(ad, Pointee(Field(&RemoteAdsData::type, "interstitial"))) << placement;
        // Gathers the levels at which this placement may show its ad. The list must not be empty,
        // may hold at most 70 of the 700 levels, and must leave the first ten levels free.
        std::vector<int> levels;
        for (int level = 1; level <= kLastLevel; ++level) {
            if (ad->CheckIfCanShowAdsAtLevel(level))
                levels.push_back(level);
        }
        EXPECT_THAT(levels, AllOf(Not(IsEmpty()), SizeIs(Le(kLastLevel / 10)), Each(Gt(10)))) << placement;
    }
}

TEST_F(ShippedTexts, EveryOfferHasItsPackAndAllPricesAgree) {
    // One entry can yield several scripts of the same name, one per combination of trigger values,
    // so the names are counted and not the scripts.
    std::set<std::string> names;
    // Takes the raw text from the preferences and parses it anew, apart from the scripts that the
    // manager holds.
    const std::string scripts = PlayerPrefUtils::GetString(PlayerPrefConsts::RM_IAP_SCRIPTS_CONFIG);
    for (const IAPScript& script : IAPScriptsManager::ParseRemoteConfigureData(scripts)) {
        names.insert(script.name);
        // The short key begins ids such as tc_2_10, under which an ended offer is remembered.
        EXPECT_THAT(script.actionTriggers, Each(Property(&ActionTrigger::GetShortenKey, Ne("")))) << script.name;
        const IAPPack_Data* pack = Config().IAPPacks().GetPackByRefId(script.name, script.refId);
        ASSERT_NE(pack, nullptr) << script.name;
        ExpectPriced(pack->productId, pack->price);
        ExpectGrantable(pack->rewards);
        ExpectGrantable(pack->bonus);
    }
    EXPECT_THAT(names, SizeIs(8));

    for (const IAPShopConfigures_ItemData& item : Config().ShopConfigures().configures) {
        ExpectPriced(item.productId, item.price);
        ExpectGrantable(item.rewardItems);
        ExpectGrantable(item.bonusItems);
    }
    // The shop's cards show the price of the bank and the tree, but book their own product.
    for (const PiggyBank_Data& bank : Config().PiggyBank().configures)
        EXPECT_THAT(Config().ShopConfigures().GetDataByProductId(bank.productId), NotNull());
    // A tree's product appears in two places, the shop and the renewal pack with the tree's refId,
    // and both must name the same one.
    for (const MoneyTree_Data& tree : Config().MoneyTree().configures) {
        EXPECT_THAT(Config().ShopConfigures().GetDataByProductId(tree.productId), NotNull());
        EXPECT_THAT(Config().IAPPacks().GetPackByRefId(IAPScriptConst::SCRIPT_NAME_RENEW_MONEY_TREE, tree.refId),
                    Pointee(Field(&IAPPack_Data::productId, tree.productId)));
    }
}

TEST_F(ShippedTexts, DailyGiftsFillWholePagesAndNoUpdateIsAskedFor) {
    const DailyGiftData& gifts = Config().RM_DailyGiftDataConfigures();
    const int days = static_cast<int>(gifts.listDailyGiftDayData.size());
    // A page shows five days, so the number of days must be a multiple of five.
    EXPECT_EQ(days % 5, 0);
    for (int number = 1; number <= days; ++number) {
        // Looks up each number from 1 to the count, which finds a gap or a doubled day that the
        // count alone would hide.
        ASSERT_NE(gifts.GetDayByNumber(number), nullptr) << number;
        for (const RewardedItem& item : gifts.GetDayByNumber(number)->RewardedItems())
            ExpectGrantable(item.Id(), item.Amount());
    }
    // The last bonus falls on the last day, so no gift follows the final goal of the series.
    EXPECT_EQ(gifts.listBonusData.back().dayNumber, days);
    // The version in the text must equal the running one; a release has to change both together.
    EXPECT_EQ(Config().UpdateVersion().lastestVersion, Platform::ApplicationVersion());
}

} // namespace
