/*
 * Feeds short JSON texts to the parsers of RemoteRecords and checks the typed records and lookups
 * that come out, along with the RemoteValues readers for single amounts. The first tests each load
 * a text or a few and query the result. The table of payments then runs each of its parsers with
 * every refused amount: WithAmount puts the amount into the text, the parser reads it, and a probe
 * flattens what is left into ints. Two kinds of failure are kept apart: a bad amount is left out
 * and logged, while a text that would expand too far throws JsonError.
 */
#include "core/remote_config/remote_records.h"

#include "core/remote_config/remote_values.h"
#include "engine/core/log.h"
#include "engine/json/json.h"

#include <gmock/gmock.h>

#include <climits>
#include <functional>
#include <set>

using namespace testing;

namespace {

class RemoteRecordsTest : public Test {
protected:
    RemoteRecords records;
};

TEST_F(RemoteRecordsTest, ListsAreTrimmedAtTheirEndsOnlyAndSwitchedOffAdsAreSkipped) {
    // Spaces, stars and quotes go from the two ends of the whole list before it is split at the
    // commas, so " *a, b' " gives "a" and " b" with its inner space. In ignore_level a part that
    // is not a plain number is dropped: "3,7, 9,x" leaves 3 and 7, as " 9" starts with a space.
    // The state may be a number or a text.
    records.LoadAdsConfigures(R"({"ad_config": [
        {"state": 0, "type": "banner"},
        {"state": "1", "type": "rewarded", "loop": "2", "screen": " *a, b' ", "priority": "marvo", "ignore_level": "3,7, 9,x"},
        {"state": 1, "ignore_level": 4}]})");

    // FieldsAre goes by the order in which the struct declares its fields and needs all of them,
    // so a new or moved field means a change here.
    EXPECT_THAT(records.ads.configures,
                ElementsAre(FieldsAre("rewarded", ElementsAre(3, 7), ElementsAre("a", " b"), ElementsAre("marvo"), 2),
                            Field(&RemoteAdsData::ignoreLevels, ElementsAre(4))));
}

TEST_F(RemoteRecordsTest, AVideoOffersOneOfTheLevelsBoostersAndNeverAWordThatIsNone) {
    records.LoadRewardedVideoConfig(R"({"rewarded_videos": [
        {"mode": "climb_tree", "data": [{"screen": "objective", "items": [{"type": "lightning", "level": "5"}]}]},
        {"mode": "normal", "data": [{"screen": "objective", "items": [
            {"type": "fire_rainbow", "level": "5,6"}, {"type": "extend_aim", "level": "6,7"}]}]}]})");
    // The answer is drawn at random, so 50 draws are gathered in a set. If both words are equally
    // likely, the chance of missing one is 1 in 2 to the power of 49.
    const auto offers = [&](const char* screen, int level, LevelMode mode = LevelMode::NORMAL) {
        std::set<std::string> seen;
        for (int draw = 0; draw < 50; ++draw)
            seen.insert(records.rewardedVideos.GetBoosterVideoRewardedByScreen(screen, level, mode));
        return seen;
    };

    // Level 6 matches both items. "fire_rainbow" is split into two boosters, while neither part of
    // "extend_aim" is offered.
    EXPECT_THAT(offers("objective", 6), ElementsAre("fire", "rainbow"));
    EXPECT_THAT(offers("objective", 5, LevelMode::CLIMB_TREE), ElementsAre("lightning"));
    EXPECT_THAT(offers("objective", 7), ElementsAre(""));
    EXPECT_THAT(offers("objective", 8), ElementsAre(""));
    EXPECT_THAT(offers("out_of_move", 5), ElementsAre(""));
}

TEST_F(RemoteRecordsTest, OffersOfMovesRepeatTheLastEntryAndAnEmptyListIsNoOffer) {
    EXPECT_EQ(records.moreMoves.GetTurnConfigure(0), nullptr);
    records.LoadMoreMovesConfig(
        R"({"add_bubbles_from_lavar": [{"coins": 1}, {"coins": 2, "remain_bubbles": 3, "extra_bubbles": 4}]})");
    EXPECT_THAT(records.moreMoves.GetTurnConfigure(5), Pointee(FieldsAre(2, 3, 4)));

    records.LoadOutOfMoveConfig(R"({"out_of_move": [
        {"mode": "normal", "config": [
            {"levels": "1,2", "times": [{"coin": {"money": 10, "extra_bubbles": 5}, "video": {"status": 1, "extra_bubbles": 3}},
                                        {"coin": {"money": 20}, "video": {"status": 2}}]},
            {"levels": "3", "times": []},
            {"levels": "4", "times": [{"coin": {"money": 90}}]}]},
        {"mode": "daily_quest", "config": []}]})");
    const OutOfMoveRMConfigures& offers = records.outOfMove;
    EXPECT_THAT(offers.GetTurnConfigure(LevelMode::NORMAL, 2, 0), Pointee(FieldsAre(true, 3, 5, 10)));
    // Turn 9 is past the two entries, so the last one answers. Its status 2 does not switch the
    // video on, and the bubbles it lacks read as 0.
    EXPECT_THAT(offers.GetTurnConfigure(LevelMode::NORMAL, 2, 9), Pointee(FieldsAre(false, 0, 0, 20)));
    // No entry names level 99, so the last entry of the mode, the one for level 4, answers with
    // its price of 90.
    EXPECT_THAT(offers.GetTurnConfigure(LevelMode::NORMAL, 99, 0), Pointee(FieldsAre(false, 0, 0, 90)));
    // Level 3 has an entry of its own with no turns. That counts as found, so the lookup does not
    // go on to the last entry.
    EXPECT_EQ(offers.GetTurnConfigure(LevelMode::NORMAL, 3, 0), nullptr);
    EXPECT_EQ(offers.GetTurnConfigure(LevelMode::DAILY_QUEST, 1, 0), nullptr);
    EXPECT_EQ(offers.GetTurnConfigure(LevelMode::TOURNAMENT, 1, 0), nullptr);
}

TEST_F(RemoteRecordsTest, ComboRewardsAreFoundInEveryEntryOfTheMode) {
    records.LoadComboConfig(R"({"combo_config": [
        {"mode": "normal", "unlock_level": 7, "data": [{"type": "fire", "level": "7"}]},
        {"mode": "normal", "unlock_level": 9, "data": [{"type": "fire_rainbow", "level": "7,8"}]}]})");

    // The first entry of the mode decides the unlock level, so 7 and not 9. A mode without an
    // entry gives 0.
    EXPECT_EQ(records.combo.GetLevelUnlockByMode(LevelMode::NORMAL), 7);
    EXPECT_EQ(records.combo.GetLevelUnlockByMode(LevelMode::CLIMB_TREE), 0);
    // Level 7 stands in both entries and the earlier one wins; level 8 is only in the second, so
    // the search must not stop at the first entry of the mode.
    EXPECT_THAT(records.combo.GetComboRewardByLevel(7, LevelMode::NORMAL), Pointee(ElementsAre("fire")));
    EXPECT_THAT(records.combo.GetComboRewardByLevel(8, LevelMode::NORMAL), Pointee(ElementsAre("fire", "rainbow")));
    EXPECT_EQ(records.combo.GetComboRewardByLevel(8, LevelMode::CLIMB_TREE), nullptr);
}

TEST_F(RemoteRecordsTest, TheThirdPartOfASegmentsFileNameIsItsVariant) {
    // The name is split at its underscores: "level_12_2" has the third part 2. Two parts, a third
    // part that is no number and a missing name all give -1, which keeps them apart from a variant
    // 0. A missing id or ball count reads as 0.
    records.LoadUserSegmentation(R"({"user_segmentation": {"level_config": [{"level": 12, "segmentation": [
        {"id": 1, "ball_in_game": 20, "file_name": "level_12_2"}, {"file_name": "level_12"}, {"file_name": "level_12_x"}, {}]}]}})");

    EXPECT_THAT(records.userSegmentation.GetSegmentationByLevel(12)->groups,
                ElementsAre(FieldsAre(1, 20, 2), FieldsAre(0, 0, -1), FieldsAre(0, 0, -1), FieldsAre(0, 0, -1)));
}

TEST_F(RemoteRecordsTest, AGiftEntryStandsForEachOfItsDays) {
    records.LoadDailyGiftConfig(R"({
        "daily_gift": {"data": [{"day": "2,3", "double_reward": 1, "items": [{"type": "coin", "number": 50}]}, {"day": 7}]},
        "bonus": {"data": [{"day": 14, "items": [{"type": "fire", "number": "2"}]}]}})");

    // Day "2,3" becomes two records with the same items, day 7 one record without items. Each item
    // is kept as one text, id and amount joined by a bar, as in "coin|50"; RewardedItems takes it
    // apart again.
    EXPECT_THAT(records.dailyGift.listDailyGiftDayData,
                ElementsAre(FieldsAre(2, 1, ElementsAre("coin|50")), FieldsAre(3, 1, ElementsAre("coin|50")),
                            FieldsAre(7, 0, IsEmpty())));
    EXPECT_THAT(records.dailyGift.listBonusData.at(0).RewardedItems(),
                ElementsAre(AllOf(Property(&RewardedItem::Id, "fire"), Property(&RewardedItem::Amount, 2))));
}

TEST_F(RemoteRecordsTest, ShopItemsAreSortedAndPackGroupsOfOneTypeAreJoined) {
    records.LoadIAPShopConfig(
        R"({"iap_config": [{"product_id": "c", "ordinal_number": 3}, {"product_id": "a", "ordinal_number": 1},
                                                 {"product_id": "b", "ordinal_number": 2}]})");
    const auto isProduct = [](const char* id) { return Field(&IAPShopConfigures_ItemData::productId, id); };
    EXPECT_THAT(records.shop.configures, ElementsAre(isProduct("a"), isProduct("b"), isProduct("c")));

    records.LoadIAPPacksConfig(R"({"iap_product_config": [
        {"type": "sale", "packs": [{"ref_id": 1, "tittle": "first"}]},
        {"type": "sale", "packs": [{"ref_id": 1, "tittle": "second"}, {"ref_id": 2, "bonus": [{"type": "fire", "number": 3}]}]}]})");
    // Both groups of type sale end in one list, in the order of the text. For the double ref_id 1
    // the lookup returns the earlier pack.
    EXPECT_EQ(records.packs.GetPackByRefId("sale", 1)->title, "first");
    EXPECT_THAT(records.packs.GetPackByRefId("sale", 2)->bonus, ElementsAre(FieldsAre("fire", 3)));
    EXPECT_EQ(records.packs.GetPackByRefId("sale", 3), nullptr);
    EXPECT_EQ(records.packs.GetPackByRefId("other", 1), nullptr);
}

TEST_F(RemoteRecordsTest, AConditionGivesOneMilestonePerTimeAndTheyAreSorted) {
    records.LoadEventRemoteConfig(R"({"event_config": [{"name": "level_rush", "condition": [
        {"time": "9,3", "double_reward": 1, "reward": [{"name": "coin", "number": 20}]},
        {"time": 5, "action": "win", "skip_quest_coin": 8}, {"time": ""}]}]})");
    const EventRemoteData& event = records.events.configures.at(0);

    const auto coins = ElementsAre(FieldsAre("coin", 20));
    // The condition "9,3" gives milestones 9 and 3 with the same reward and flag, and the sort
    // puts 5 from the next condition between them.
    EXPECT_THAT(event.conditions,
                ElementsAre(FieldsAre("", 3, true, 0, coins), FieldsAre("win", 5, false, 8, IsEmpty()),
                            FieldsAre("", 9, true, 0, coins)));
    // Progress is the index of the last milestone reached: 2 points are below the first at 3, so
    // -1, and 5 points just reach index 1.
    EXPECT_EQ(event.GetEventProgressByPoint(2), -1);
    EXPECT_EQ(event.GetEventProgressByPoint(5), 1);
    EXPECT_EQ(event.GetConditionByPoint(99)->time, 9);
    EXPECT_TRUE(event.CanGetReward(1, 5));
    EXPECT_FALSE(event.CanGetReward(1, 4));
    // An index outside the three milestones is refused no matter how many points there are. -1 has
    // to be covered, as GetEventProgressByPoint returns it.
    EXPECT_FALSE(event.CanGetReward(3, 99));
    EXPECT_FALSE(event.CanGetReward(-1, 99));
}

TEST_F(RemoteRecordsTest, AShortTextThatStandsForMillionsOfEntriesIsRefused) {
    const auto many = [](int count, std::string_view item) {
        return fmt::to_string(fmt::join(std::vector(count, item), ","));
    };
    const std::string numbers = many(20000, "1");
    const std::string rewards = many(5000, "{}");

    // Forty conditions with two values each allow 2 to the power of 40 combinations, about a
    // trillion, from a text of less than 2000 characters.
    EXPECT_THROW(records.LoadIAPScriptConfig(R"({"iap_event_config": [{"state": 1, "action_trigger": [)" +
                                             many(40, R"({"operator": "=", "value": "1,2"})") + "]}]}"),
                 Engine::JsonError);
    // 20000 times with 5000 rewards each would be 100 million rewards, from about 55000
    // characters. A limit has to look at the product, since neither list alone is that long.
    EXPECT_THROW(records.LoadEventRemoteConfig(R"({"event_config": [{"condition": [{"time": ")" + numbers +
                                               R"(", "reward": [)" + rewards + "]}]}]}"),
                 Engine::JsonError);
    EXPECT_THROW(records.LoadDailyGiftConfig(R"({"daily_gift": {"data": [{"day": ")" + numbers + R"(", "items": [)" +
                                             rewards + "]}]}}"),
                 Engine::JsonError);
}

TEST_F(RemoteRecordsTest, AnEventWhoseNameOrPrefixCouldBreakAPathOrARecordIsSkipped) {
    const Engine::Log::Capture errors;
    // The first entry fails by its prefix and the second by its name, so both fields are checked.
    // The third has the same name as the first and passes, with letters, a digit, a hyphen and an
    // underscore in its prefix.
    records.LoadEventRemoteConfig(R"({"event_config": [{"name": "climb_tree", "data_prefix": "../../save"},
        {"name": "a|b:1"}, {"name": "climb_tree", "data_prefix": "Oak-2_b"}]})");

    EXPECT_THAT(records.events.configures, ElementsAre(Field(&EventRemoteData::levelFileNamePrefix, "Oak-2_b")));
    EXPECT_THAT(errors.Lines(), ElementsAre(HasSubstr("../../save"), HasSubstr("a|b:1")));
}

// Every kind of payment that a remote text holds, with one amount that cannot be paid in each place. The probe lists
// the amounts that the record keeps; each of them is 7 in the text.
struct Payment {
    const char* kind;
    void (RemoteRecords::*parser)(std::string_view);
    // Must occur in each error line. It is the key of the whole text and not of the part inside:
    // the bonus days also report daily_gift.
    const char* textKey;
    const char* text; ///< With @ where the amount goes.
    // Flattens what is left into ints. Some probes add the number of entries too, so that a
    // refused entry that stayed in would show.
    std::function<std::vector<int>(const RemoteRecords&)> probe;
    std::vector<int> kept;
};

template <class List, class Reward>
std::vector<int> Amounts(const List& rewards, int Reward::*amount) {
    std::vector<int> amounts;
    for (const Reward& reward : rewards)
        amounts.push_back(reward.*amount);
    return amounts;
}

// Goes through RewardedItems and so reads the amounts back from the stored texts, one per day and
// item: two days with one kept item of 7 give 7, 7.
std::vector<int> GiftAmounts(const std::vector<DailyGiftDay>& days) {
    std::vector<int> amounts;
    for (const DailyGiftDay& day : days)
        for (const RewardedItem& item : day.RewardedItems())
            amounts.push_back(item.Amount());
    return amounts;
}

// Rules for a new row: put each @ into an entry of its own, since the test expects one error for
// each @, and leave a sound entry whose amounts are 7, since several probes read it with at(0).
// Every @ in a row gets the same amount in the same run.
const Payment kPayments[] = {
    {"gifts",
     &RemoteRecords::LoadDailyGiftConfig,
     "daily_gift",
     R"({"daily_gift": {"data": [{"day": "1,2", "items": [{"type": "coin", "number": @}, {"type": "fire", "number": 7}]}]}})",
     [](const RemoteRecords& r) { return GiftAmounts(r.dailyGift.listDailyGiftDayData); },
     {7, 7}},
    {"bonus days",
     &RemoteRecords::LoadDailyGiftConfig,
     "daily_gift",
     R"({"bonus": {"data": [{"day": 7, "items": [{"type": "coin", "number": @}, {"type": "rainbow", "number": 7}]}]}})",
     [](const RemoteRecords& r) { return GiftAmounts(r.dailyGift.listBonusData); },
     {7}},
    {"packs and offers",
     &RemoteRecords::LoadIAPPacksConfig,
     "iap_product_config",
     R"({"iap_product_config": [{"type": "starter_pack", "packs": [{"ref_id": 1, "money": @}, {"ref_id": 2, "money": 7,
        "items": [{"type": "coin", "number": @}, {"type": "coin", "number": 7}], "bonus": [{"type": "fire", "number": @}]}]}]})",
     [](const RemoteRecords& r) {
         const IAPPack_Data* pack = r.packs.GetPackByRefId("starter_pack", 2);
         std::vector<int> amounts = Amounts(pack->rewards, &EventRewardData::amount);
         amounts.push_back(pack->price);
         // One pack plus no bonus makes 1. The pack with the refused price is gone as a whole,
         // while the pack with ref_id 2 loses only its refused item and bonus.
         amounts.push_back(static_cast<int>(r.packs.configures.at("starter_pack").size() + pack->bonus.size()));
         return amounts;
     },
     {7, 7, 1}},
    {"bundles",
     &RemoteRecords::LoadIAPShopConfig,
     "iap_config",
     R"({"iap_config": [{"money": @}, {"money": 7, "items": [{"type": "coin", "number": @}, {"type": "coin", "number": 7}],
        "bonus": [{"type": "fire", "number": 7}]}]})",
     [](const RemoteRecords& r) {
         const IAPShopConfigures_ItemData& item = r.shop.configures.at(0);
         std::vector<int> amounts{static_cast<int>(r.shop.configures.size()), item.price};
         std::ranges::copy(Amounts(item.rewardItems, &IAPShopConfigures_Reward::amount), std::back_inserter(amounts));
         std::ranges::copy(Amounts(item.bonusItems, &IAPShopConfigures_Reward::amount), std::back_inserter(amounts));
         return amounts;
     },
     {1, 7, 7, 7}},
    {"coins in the store",
     &RemoteRecords::LoadMoreCoinsConfig,
     "buy_coins",
     R"({"buy_coins": [{"product_id": "a", "number": @}, {"product_id": "b", "number": 7}]})",
     [](const RemoteRecords& r) { return Amounts(r.moreCoins.configures, &CoinRMConfig::coinAmount); },
     {7}},
    {"prices in the store",
     &RemoteRecords::LoadProductIdsConfig,
     "product_id",
     R"({"product_id": [{"id": "a", "money": @}, {"id": "b", "money": 7}]})",
     [](const RemoteRecords& r) { return Amounts(r.products, &Product_InApp::money); },
     {7}},
    {"piggy bank",
     &RemoteRecords::LoadPiggyBankConfig,
     "piggy_bank",
     R"({"piggy_bank": [{"config": [{"type": "fee", "capacity_coin": @}]},
        {"config": [{"type": "trial", "capacity_coin": 7}, {"type": "fee", "capacity_coin": 7}],
         "reward": [{"star": 1, "coin": @}, {"star": 2, "coin": 7}, {"star": @, "coin": 7}]}]})",
     [](const RemoteRecords& r) {
         // The first bank goes as a whole for its fee capacity. In the second, the star 1 reward
         // falls for its coins and the last reward for its star, so one 7 is left.
         const PiggyBank_Data& bank = r.piggyBank.configures.at(0);
         std::vector<int> amounts{static_cast<int>(r.piggyBank.configures.size()), bank.trialBankCapacity,
                                  bank.feeBankCapacity};
         std::ranges::copy(Amounts(bank.rewards, &PiggyBank_Reward::coinRewardAmount), std::back_inserter(amounts));
         return amounts;
     },
     {1, 7, 7, 7}},
    {"money tree",
     &RemoteRecords::LoadMoneyTreeConfig,
     "money_tree",
     R"({"money_tree": [{"config": [{"type": "fee", "day": @}]}, {"config": [{"type": "trial", "day": 7,
        "reward": [{"type": "coin", "number": @}, {"type": "coin", "number": 7}]}]}]})",
     [](const RemoteRecords& r) {
         // A refused day count drops the whole tree, while a refused reward drops only the reward.
         const MoneyTree_Data& tree = r.moneyTree.configures.at(0);
         std::vector<int> amounts{static_cast<int>(r.moneyTree.configures.size()), tree.trialModeDayCount};
         std::ranges::copy(Amounts(tree.trailModeRewards, &EventRewardData::amount), std::back_inserter(amounts));
         return amounts;
     },
     {1, 7, 7}},
    {"event milestones",
     &RemoteRecords::LoadEventRemoteConfig,
     "event_config",
     R"({"event_config": [{"name": "a", "condition": [{"time": "1", "skip_quest_coin": @}]},
        {"name": "b", "skip_waiting_next_quest_coin": @},
        {"name": "c", "skip_waiting_next_quest_coin": 7, "condition": [{"time": "1,2", "skip_quest_coin": 7,
         "reward": [{"name": "coin", "number": @}, {"name": "rainbow", "number": 7}]}]}]})",
     [](const RemoteRecords& r) {
         // Events a and b are dropped for a price to skip, one inside a condition and one on the
         // event itself, so c moves to index 0.
         const EventRemoteData& event = r.events.configures.at(0);
         std::vector<int> amounts{static_cast<int>(r.events.configures.size()),
                                  event.payToSkipWaitingNextProgressPrize};
         // The time "1,2" makes two milestones, each with 7 to skip and one reward of 7. The
         // refused coin reward belongs to both but is reported once, as there is one error for
         // each @.
         for (const EventConditionData& milestone : event.conditions) {
             amounts.push_back(milestone.payToSkipProgressPrize);
             std::ranges::copy(Amounts(milestone.rewards, &EventRewardData::amount), std::back_inserter(amounts));
         }
         return amounts;
     },
     {1, 7, 7, 7, 7, 7}},
    {"update rewards",
     &RemoteRecords::LoadUpdateVersionConfig,
     "update",
     R"({"update": {"rewards": [{"type": "coin", "number": @}, {"type": "rainbow", "number": 7}]}})",
     [](const RemoteRecords& r) { return Amounts(r.updateVersion.rewards, &EventRewardData::amount); },
     {7}},
    {"continues",
     &RemoteRecords::LoadOutOfMoveConfig,
     "out_of_move",
     R"({"out_of_move": [{"mode": "normal", "config": [{"levels": "1", "times": [
        {"coin": {"money": @, "extra_bubbles": 5}}, {"coin": {"money": 7, "extra_bubbles": @}},
        {"coin": {"money": 7}, "video": {"status": 1, "extra_bubbles": @}},
        {"coin": {"money": 7, "extra_bubbles": 7}, "video": {"status": 1, "extra_bubbles": 7}}]}]}]})",
     [](const RemoteRecords& r) {
         std::vector<int> amounts;
         // Each of the first three turns has one refused amount: price, bubbles by coin, bubbles
         // by video. One is enough to drop the turn, so only the fourth gives its 7, 7, 7.
         for (const OOMTurnConfig& turn : r.outOfMove.configures.at(0).configures.at(0).turns)
             amounts.insert(amounts.end(), {turn.coinPrice, turn.bubbleAmountByCoin, turn.bubbleAmountByVideo});
         return amounts;
     },
     {7, 7, 7}},
    {"more moves",
     &RemoteRecords::LoadMoreMovesConfig,
     "add_bubbles_from_lavar",
     R"({"add_bubbles_from_lavar": [{"coins": @, "extra_bubbles": 5}, {"coins": 7, "remain_bubbles": @},
        {"coins": 7, "extra_bubbles": @}, {"coins": 7, "remain_bubbles": 7, "extra_bubbles": 7}]})",
     [](const RemoteRecords& r) {
         std::vector<int> amounts;
         for (const MoreMovesConfig& offer : r.moreMoves.configures)
             amounts.insert(amounts.end(), {offer.coinPrice, offer.remainBubbles, offer.extraBubbles});
         return amounts;
     },
     {7, 7, 7}},
    {"moves of a level",
     &RemoteRecords::LoadUserSegmentation,
     "user_segmentation",
     R"({"user_segmentation": {"level_config": [{"level": 5, "segmentation": [{"id": 1, "ball_in_game": @},
        {"id": 2, "ball_in_game": 7}]}]}})",
     [](const RemoteRecords& r) { return Amounts(r.userSegmentation.levels.at(0).groups, &SegmentGroup::ballAmount); },
     {7}},
    {"user types",
     &RemoteRecords::LoadUserSegmentation,
     "user_segmentation",
     R"({"user_segmentation": {"segment_config": [{"name": 1, "number_lose": @, "number_win": 2},
        {"name": 2, "number_lose": 7, "number_win": @}, {"name": 3, "number_lose": 7, "number_win": 7}]}})",
     [](const RemoteRecords& r) {
         // Type 3 alone is left, as types 1 and 2 each have a refused count of losses or wins. Its
         // own number is the 3 in the expected list.
         std::vector<int> amounts{static_cast<int>(r.userSegmentation.userTypes.size())};
         for (const UserSegConfigures_UserTypeData& type : r.userSegmentation.userTypes)
             amounts.insert(amounts.end(), {type.type, type.numberLose, type.numberWin});
         return amounts;
     },
     {1, 3, 7, 7}},
    {"wins that identify a new player",
     &RemoteRecords::LoadUserSegmentation,
     "user_segmentation",
     R"({"user_segmentation": {"number_level_identification": @,
        "segment_config": [{"name": 1, "number_lose": 7, "number_win": 7}]}})",
     [](const RemoteRecords& r) {
         // This amount stands in no list, so there is no entry to leave out. The field reads 0, an
         // error is logged, and the user types of the same text still load.
         return std::vector<int>{r.userSegmentation.numberLevelIdentification,
                                 static_cast<int>(r.userSegmentation.userTypes.size())};
     },
     {0, 1}},
    {"milestone points",
     &RemoteRecords::LoadEventRemoteConfig,
     "event_config",
     R"({"event_config": [{"name": "a", "condition": [{"time": @, "skip_quest_coin": 5}]},
        {"name": "b", "condition": [{"time": "7", "skip_quest_coin": 7}]}]})",
     [](const RemoteRecords& r) {
         // Here the refused amount is the point of a milestone. It takes the whole event a with
         // it, not just the milestone, so b is at index 0.
         std::vector<int> amounts{static_cast<int>(r.events.configures.size())};
         for (const EventConditionData& milestone : r.events.configures.at(0).conditions)
             amounts.insert(amounts.end(), {milestone.time, milestone.payToSkipProgressPrize});
         return amounts;
     },
     {1, 7, 7}},
    {"boosters",
     &RemoteRecords::LoadBuyBoosterConfig,
     "buy_booster",
     R"({"buy_booster": [{"type": "fire", "items": [{"number": @, "coins": 5}, {"number": 7, "coins": @},
        {"number": 7, "coins": 7}]}]})",
     [](const RemoteRecords& r) {
         std::vector<int> amounts;
         for (const BuyBoosterPrice& price : r.buyBoosters.configures.at(0).prices)
             amounts.insert(amounts.end(), {price.amount, price.price});
         return amounts;
     },
     {7, 7}},
};

// Takes the text by value, so the table stays as it is. The search goes on from the place just
// filled, so the amount itself must hold no @, or the loop would not end.
std::string WithAmount(std::string text, std::string_view amount) {
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at))
        text.replace(at, 1, amount);
    return text;
}

// Below 0, or present but not a number that an int can hold: another kind, a word, NaN, beyond the range of a double.
// None of them is ever read as 0.
const std::string kRefusedAmounts[] = {"-1",           "-1000",    "-2147483648", "-1e308",
                                       "-0.5",         "\"-3\"",   "\"forty\"",   "[[40]]",
                                       R"({"n": 40})", "\"NaN\"",  "\"1e400\"",   "\"-1e400\"",
                                       "true",         "\"0x10\"", "[]",          "\"" + std::string(400, '9') + "\""};

TEST(RemoteAmounts, AnAmountThatCannotBePaidIsLeftOutWithAnErrorAndTheRestOfTheTextHolds) {
    for (const Payment& payment : kPayments) {
        const auto places = std::ranges::count(std::string_view(payment.text), '@');
        for (const std::string& amount : kRefusedAmounts) {
            SCOPED_TRACE(fmt::format("{} of {}", payment.kind, amount.substr(0, 24)));
            // New records for each amount, so that entries kept from an earlier text cannot hide a
            // loss.
            RemoteRecords records;
            const Engine::Log::Capture errors;
            (records.*payment.parser)(WithAmount(payment.text, amount));

            EXPECT_THAT(payment.probe(records), ElementsAreArray(payment.kept));
            // One for each place, which is in an entry of its own.
            EXPECT_THAT(errors.Lines(), AllOf(SizeIs(places), Each(HasSubstr(payment.textKey))));
        }
    }
}

// Where an object of amounts goes, another kind holds none that can be read: it is refused, not read as free. Only a
// missing one is missing.
TEST(RemoteAmounts, AnEntryOfAnotherKindWhereAmountsGoIsLeftOut) {
    RemoteRecords records;
    const Engine::Log::Capture errors;
    // Four of the six turns are refused: coin as a number, the turn itself as a number, video as a
    // list, coin as a text. The fifth has no coin at all, which is allowed and gives price 0 and
    // no bubbles by coin.
    records.LoadOutOfMoveConfig(R"({"out_of_move": [{"mode": "normal", "config": [{"levels": "1", "times": [
        {"coin": 40}, 40, {"coin": {"money": 7, "extra_bubbles": 7}, "video": [7]}, {"coin": "7"},
        {"video": {"status": 1, "extra_bubbles": 7}}, {"coin": {"money": 7, "extra_bubbles": 7}}]}]}]})");
    records.LoadBuyBoosterConfig(R"({"buy_booster": [{"type": "fire", "items": [40, {"number": 7, "coins": 7}]}]})");

    EXPECT_THAT(records.outOfMove.configures.at(0).configures.at(0).turns,
                ElementsAre(FieldsAre(true, 7, 0, 0), FieldsAre(false, 0, 7, 7)));
    EXPECT_THAT(records.buyBoosters.configures.at(0).prices, ElementsAre(FieldsAre(7, 7)));
    EXPECT_THAT(errors.Lines(), AllOf(SizeIs(5), Contains(HasSubstr("buy_booster")),
                                      Each(AnyOf(HasSubstr("out_of_move"), HasSubstr("buy_booster")))));
}

TEST(RemoteAmounts, AnEventWithAMilestoneBelowNoPointsIsLeftOut) {
    RemoteRecords records;
    const Engine::Log::Capture errors;
    // 3 is sound, but -2 in the same list drops the event. 0 is the lowest point that passes.
    records.LoadEventRemoteConfig(R"({"event_config": [{"name": "a", "condition": [{"time": "3,-2"}]},
        {"name": "b", "condition": [{"time": "0,3"}]}]})");

    EXPECT_THAT(records.events.configures, ElementsAre(Field(&EventRemoteData::name, "b")));
    EXPECT_THAT(errors.Lines(), ElementsAre(AllOf(HasSubstr("event_config"), HasSubstr("3,-2"))));
}

TEST(RemoteAmounts, AnEventWithAMilestoneBeyondAnIntIsLeftOut) {
    RemoteRecords records;
    const Engine::Log::Capture errors;
    // 2147483648 is one more than an int holds and 2147483647 the most it holds. The text
    // "3,2147483648" is refused as a whole and not cut down to the 3.
    records.LoadEventRemoteConfig(R"({"event_config": [{"name": "a", "condition": [{"time": "3,2147483648"}]},
        {"name": "b", "condition": [{"time": "1e10"}]}, {"name": "c", "condition": [{"time": 2147483648}]},
        {"name": "d", "condition": [{"time": "2147483647"}]}]})");

    EXPECT_THAT(records.events.configures, ElementsAre(Field(&EventRemoteData::name, "d")));
    EXPECT_THAT(errors.Lines(), ElementsAre(AllOf(HasSubstr("event_config"), HasSubstr("3,2147483648")),
                                            AllOf(HasSubstr("event_config"), HasSubstr("1e10")),
                                            AllOf(HasSubstr("event_config"), HasSubstr("2147483648"))));
}

// Only a price or a count is refused for being too large; a reward is the most that the game holds, whether written as
// a number or as a text.
TEST(RemoteAmounts, ARewardBeyondAnIntIsTheMostItHoldsAndAPriceBeyondItIsRefused) {
    // Cut to 32 bits, 4294967296 would wrap to 0 and 2147483648 to the lowest int. The text of 300
    // nines is still a finite double, so it counts as a large reward; the 400 nines among the
    // refused amounts are beyond a double.
    const std::string beyond[] = {"2147483648",
                                  "1e308",
                                  "\"4294967296\"",
                                  "\"2147483648\"",
                                  "\"1e308\"",
                                  "18446744073709551616",
                                  "\"" + std::string(300, '9') + "\""};
    for (const std::string& amount : beyond) {
        SCOPED_TRACE(amount.substr(0, 24));
        const Engine::Json entry = Engine::Json::Parse(WithAmount(R"({"number": @})", amount));
        EXPECT_EQ(RemoteValues::Grant(entry, "number"), INT_MAX);
        EXPECT_THROW(RemoteValues::Price(entry, "number"), RemoteValues::RefusedAmount);
        EXPECT_THROW(RemoteValues::Counts(entry, "number"), RemoteValues::RefusedAmount);
    }
    // The highest int still passes, blanks around a number in a text are ignored, and 2.9 is cut
    // to 2. A missing member and a null both read as 0, so neither counts as a refused amount.
    const Engine::Json sound =
        Engine::Json::Parse(R"({"number": 2147483647, "text": " 12 ", "cut": 2.9, "null": null})");
    EXPECT_EQ(RemoteValues::Price(sound, "number"), INT_MAX);
    EXPECT_EQ(RemoteValues::Price(sound, "text"), 12);
    EXPECT_EQ(RemoteValues::Price(sound, "cut"), 2);
    EXPECT_EQ(RemoteValues::Price(sound, "missing"), 0);
    EXPECT_EQ(RemoteValues::Price(sound, "null"), 0);
}

// Cut off, a price between 0 and 1 would be free; a reward of that much is nothing.
TEST(RemoteAmounts, APriceAbove0NeverReadsAs0) {
    for (const char* amount : {"0.5", "\"0.999\"", "1e-300"}) {
        SCOPED_TRACE(amount);
        const Engine::Json entry = Engine::Json::Parse(WithAmount(R"({"number": @})", amount));
        // All three cut to 0, which a reward may be. Price has to look at the value before the
        // cut, or 0.999 would pass as free.
        EXPECT_EQ(RemoteValues::Grant(entry, "number"), 0);
        EXPECT_THROW(RemoteValues::Price(entry, "number"), RemoteValues::RefusedAmount);
    }
    for (const char* amount : {"0", "\"0\"", "0.0", "-0", "\"-0\""}) {
        SCOPED_TRACE(amount);
        const Engine::Json entry = Engine::Json::Parse(WithAmount(R"({"number": @})", amount));
        EXPECT_EQ(RemoteValues::Price(entry, "number"), 0);
    }
    const Engine::Json empty = Engine::Json::Parse(R"({"number": ""})");
    EXPECT_THROW(RemoteValues::Grant(empty, "number"), RemoteValues::RefusedAmount);
    EXPECT_THROW(RemoteValues::Price(empty, "number"), RemoteValues::RefusedAmount);
}

TEST(RemoteAmounts, AListOfCountsHoldsWholeNumbersOfAnIntOrNothing) {
    // Counts is strict where ignore_level of the ads is lenient: a blank after the comma, a gap, a
    // fraction or a number above an int refuses the whole list instead of dropping the part. A
    // fraction is not cut either, though Price reads 2.9 as 2. A plain number is a list of one.
    const Engine::Json entry = Engine::Json::Parse(
        R"({"list": "3,6,10", "one": 4, "empty": "", "blank": "1, 2", "gap": "1,,2", "cut": "2.5", "wide": "1,2147483648"})");
    EXPECT_THAT(RemoteValues::Counts(entry, "list"), ElementsAre(3, 6, 10));
    EXPECT_THAT(RemoteValues::Counts(entry, "one"), ElementsAre(4));
    EXPECT_THAT(RemoteValues::Counts(entry, "empty"), IsEmpty());
    EXPECT_THAT(RemoteValues::Counts(entry, "missing"), IsEmpty());
    for (const char* key : {"blank", "gap", "cut", "wide"})
        EXPECT_THROW(RemoteValues::Counts(entry, key), RemoteValues::RefusedAmount) << key;
}

} // namespace
