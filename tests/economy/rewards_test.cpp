/*
 * Grants rewards and takes purchases through the game's services, then reads the results back from
 * the stored preferences. The first tests hand ids and amounts to the reward code and compare
 * counters, signals and logged errors, up to the limits of int. The later ones buy through
 * InAppManager, where a purchase is booked at once but granted only by a later Step, so the
 * callback's effect shows after that Step.
 */
#include "economy/rewards/rewards.h"

#include "core/game_services_test.h"
#include "core/persistence/data_manager.h"
#include "core/utils.h"
#include "economy/packs/in_app_manager.h"
#include "economy/packs/product_in_app.h"
#include "economy/rewards/rewarded_item.h"
#include "economy/rewards/rewarded_item_configures.h"
#include "engine/core/log.h"

#include <climits>

using namespace testing;
using PlayerPrefUtils::GetInt;

namespace {

using Grants = GameServicesTest;

TEST_F(Grants, EachIdFeedsItsOwnCounterAndTellsItsListeners) {
    const Engine::Object listener;
    std::vector<std::string> news;
    Rewards::Signals().onCoinsChanged.Connect(&listener, [&] { news.push_back(std::to_string(Rewards::Coins())); });
    Rewards::Signals().onAdsRemoved.Connect(&listener, [&] { news.push_back("no ads"); });
    Rewards::Signals().onBoostersChanged.Connect(&listener, [&](const std::string& id, int) { news.push_back(id); });

    // Ids are matched exactly: if "Coin" counted, the second balance would be 157 instead of 150.
    // piggy_bank tells no listener, while noads takes effect even with an amount of 0.
    Zorvik::Utils::HandleRewards(
        {{"coin", 100}, {"Coin", 7}, {"piggy_bank", 1}, {"coin", 50}, {"noads", 0}, {"rainbow", 1}});
    EXPECT_THAT(news, ElementsAre("100", "150", "no ads", "rainbow"));
    EXPECT_EQ(GetInt("PLAYER_REMOVED_ADS"), 1);

    DataManager::SaveRewardedItemData(
        {{"firecracker", 2}, {"fire", 3}, {"extend_aim", 4}, {"lightning", 5}, {"swap_3", 6}});
    // The rainbow granted above holds 1, so it leads the list; the other names follow the amounts
    // 2 to 6.
    int expected = 1;
    for (const std::string counter :
         {"rainbow", "verticle_exploding", "area_exploding", "long_aim", "horizontal_exploding", "swap_3_balls"})
        EXPECT_EQ(GetInt("booster_amount_" + counter), expected++) << counter;
}

TEST_F(Grants, TheBalanceNeitherWrapsAroundNorGoesIntoDebt) {
    // INT_MAX plus 5 stays at INT_MAX. Spending INT_MAX - 10 leaves 10, so 11 is refused as a
    // whole and 10 empties the balance.
    Zorvik::Utils::HandleRewards({{"coin", INT_MAX}, {"coin", 5}});
    EXPECT_EQ(Rewards::Coins(), INT_MAX);
    EXPECT_TRUE(Rewards::SpendCoins(INT_MAX - 10));
    EXPECT_FALSE(Rewards::SpendCoins(11));
    EXPECT_TRUE(Rewards::SpendCoins(10));
    EXPECT_EQ(Rewards::Coins(), 0);
}

// Whatever a damaged save or a slip of the code asks for, no counter goes below 0.
TEST_F(Grants, NothingTakesACounterBelowZero) {
    const Engine::Log::Capture errors;
    PlayerPrefUtils::SetInt("gold", 500);
    Zorvik::Utils::HandleRewards({{"coin", -1}, {"coin", -1000}, {"rainbow", INT_MIN}});
    EXPECT_EQ(Rewards::Coins(), 500);
    EXPECT_EQ(GetInt("booster_amount_rainbow"), 0);
    EXPECT_THAT(errors.Lines(), ElementsAre(HasSubstr("-1 coin"), HasSubstr("-1000 coin"), HasSubstr("rainbow")));

    // A negative price would raise the balance if it were simply subtracted.
    EXPECT_FALSE(Rewards::SpendCoins(-100));
    EXPECT_FALSE(Rewards::SpendCoins(501));
    EXPECT_EQ(Rewards::Coins(), 500);

    // One that the save holds below 0 counts from 0.
    PlayerPrefUtils::SetInt("booster_amount_fire", -5);
    EXPECT_EQ(PlayerPrefUtils::AddInt("booster_amount_fire", 2), 2);
    EXPECT_EQ(PlayerPrefUtils::AddInt("booster_amount_fire", INT_MIN), 0);
}

TEST_F(Grants, AnIdWithoutARowIsShownAsTheFirstOne) {
    EXPECT_THAT(RewardedItemConfigures::Get().GetRewardedItemByType("piggy_bank"),
                FieldsAre("coin", "Coins", "ui/coin"));
}

class Purchases : public GameServicesTest {
protected:
    Purchases() { Config().RM_listProduct() = {{"small", "", 5}, {"large", "", 20}}; }

    void Take(const std::string& productId) {
        InAppManager::Instance().Purchase(productId, taker.get(),
                                          [this](bool, const std::string& id) { granted.push_back(id); });
    }

    static std::string Totals() { return PlayerPrefUtils::GetString("total_purchases_cost_and_count"); }

    // Held by pointer so that a test can destroy it while a purchase is still pending.
    std::unique_ptr<Engine::Object> taker = std::make_unique<Engine::Object>();
    std::vector<std::string> granted;
};

TEST_F(Purchases, AreBookedBeforeTheyAreGrantedAndADoubleTapTakesOne) {
    // An unreadable total counts as none, so the first purchase makes it "5_1", cost before count.
    PlayerPrefUtils::SetString("total_purchases_cost_and_count", "damaged");
    Take("small");
    Take("small");
    EXPECT_EQ(Totals(), "5_1");
    EXPECT_THAT(granted, IsEmpty());

    for (const char* product : {"large", "unlisted"}) {
        // Step comes first, so the purchase before is granted and no longer pending.
        Step();
        Take(product);
    }
    Step();
    EXPECT_THAT(granted, ElementsAre("small", "large", "unlisted"));
    // The costs are 5 + 20; the unlisted product adds nothing to them but still counts as the
    // third purchase.
    EXPECT_EQ(Totals(), "25_3");
    EXPECT_EQ(GetInt("total_purchases_cost"), 25);
    EXPECT_EQ(InAppManager::GetProductPrice("unlisted"), "");
}

TEST_F(Purchases, ATakerThatIsGoneIsNotCalledAndDoesNotBlockTheNext) {
    Take("small");
    // The new object is made before the old one is deleted, so the two cannot share an address.
    taker = std::make_unique<Engine::Object>();
    Step();
    Take("large");
    Step();
    EXPECT_THAT(granted, ElementsAre("large"));
}

} // namespace
