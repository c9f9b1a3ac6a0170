// The rules of the piggy bank and the money tree.
#include "core/game_services_test.h"
#include "economy/money_tree/money_tree_configures.h"
#include "economy/piggy_bank/piggy_bank_configures.h"
#include "economy/rewards/rewards.h"
#include "economy/triggers/action_trigger_manager.h"
#include "events/event_remote_configures.h"

using namespace testing;
using namespace PlayerPrefConsts;
using enum MoneyTree_State;

namespace {

// Sets up two banks and two trees and lets each test move the level and the clock. VisitMap
// chooses or restores the active ones; Initialize() without arguments starts another run that
// still finds the saved state.
class SavingsTest : public GameServicesTest {
protected:
    /// Both events start at level 5. There is a small bank and tree from level 10, and a large one from level 20.
    SavingsTest() {
        // The large bank and tree are listed first. At level 20 both triggers hold, and the tests
        // expect the first match: 500 coins of capacity, 9 trial days.
        Initialize(
            {{RM_EVENT_CONFIG, R"({"event_config": [
                        {"name": "piggy_bank", "state": 1, "priority": -1, "duration": -1, "level_start": 5},
                        {"name": "money_tree", "state": 1, "priority": -1, "duration": -1, "level_start": 5}]})"},
             {RM_PIGGY_BANK_CONFIG, fmt::format(R"({{"piggy_bank": [{}, {}]}})", BankText(20, 500), BankText(10, 100))},
             {RM_MONEY_TREE_CONFIG, fmt::format(R"({{"money_tree": [{}, {}]}})", TreeText(20, 9), TreeText(10, 3))}});
    }

    // Returns a member without an object around it, to be pasted into the texts below. fmt turns
    // each doubled brace into a single one.
    static std::string FromLevel(int level) {
        return fmt::format(R"("action_trigger": [{{"key": "level_start", "operator": ">=", "value": {}}}])", level);
    }

    // There is no row for 2 stars; such a win pays the 10 coins of the row for 1.
    static std::string BankText(int level, int capacity) {
        return fmt::format(
            R"({{{}, "config": [{{"type": "fee", "capacity_coin": {}}}, {{"type": "trial", "capacity_coin": 1}}],
            "reward": [{{"star": 1, "coin": 10}}, {{"star": 3, "coin": 30}}]}})",
            FromLevel(level), capacity);
    }

    /// The trial pays 1 coin a day; the paid period 100 coins for two days.
    static std::string TreeText(int level, int trialDays) {
        return fmt::format(
            R"({{{}, "config": [{{"type": "trial", "day": {}, "reward": [{{"type": "coin", "number": 1}}]}},
            {{"type": "fee", "day": 2, "reward": [{{"type": "coin", "number": 100}}]}}]}})",
            FromLevel(level), trialDays);
    }

    static PiggyBankConfigures& Bank() { return Config().PiggyBank(); }
    static MoneyTreeConfigures& Tree() { return Config().MoneyTree(); }

    // The order counts: the level decides which triggers hold, and no tree is chosen before the
    // events are configured.
    static void VisitMap(int highestLevel) {
        SetHighestLevel(highestLevel);
        Config().EventConfigures().ConfigureActiveEvents();
        Tree().Configure();
        Bank().Configure();
    }

    static int Statistic(std::string_view key) {
        // Refreshed first, so that the statistic is that of this moment. The key must be a known
        // one, since the result is dereferenced.
        ActionTriggerManager::Instance().UpdateGameProperties();
        return *ActionTriggerManager::Instance().GetValueByActionKey(key);
    }

    /// The coins that a player gets who shakes the tree again and again.
    static int Harvest() {
        // With three shakes a tree that pays more than once a day gives itself away, with 300
        // coins instead of 100.
        const int before = Rewards::Coins();
        for (int shake = 0; shake < 3; ++shake)
            Tree().CollectMoney();
        return Rewards::Coins() - before;
    }
};

using PiggyBankRules = SavingsTest;
using MoneyTreeRules = SavingsTest;

TEST_F(PiggyBankRules, StarsFillItToItsCapacityAndBreakingPaysOnce) {
    VisitMap(10);
    // The content runs 10, 40, 70, 100: not full after the third win, and exactly at capacity
    // after the fourth.
    Bank().Fill(2);
    EXPECT_EQ(Bank().Content(), 10);
    Bank().Fill(3);
    Bank().Fill(3);
    EXPECT_EQ(Statistic("piggy_bank_full"), 0);
    Bank().Fill(3);
    EXPECT_EQ(Statistic("piggy_bank_full"), 1);

    Initialize();
    // A fresh choice at level 20 would take the bank of 500, but the saved one of 100 stays until
    // it is broken.
    VisitMap(20);
    EXPECT_EQ(Bank().currentData->feeBankCapacity, 100);
    // The restored bank is broken, and the next one chosen by the statistics of now.
    EXPECT_EQ(Bank().Break(), 100);
    EXPECT_EQ(Bank().Break(), 0);
    EXPECT_EQ(Rewards::Coins(), 100);

    Initialize();
    VisitMap(20);
    EXPECT_EQ(Bank().Content(), 0);
    EXPECT_EQ(Bank().currentData->feeBankCapacity, 500);
}

TEST_F(PiggyBankRules, WithNoneChosenNothingIsFilledOrHarvested) {
    // Level 5 starts both events but meets no trigger, the lowest being 10.
    VisitMap(5);
    Bank().Fill(3);
    Tree().RenewTree();
    EXPECT_FALSE(Bank().IsOpen());
    EXPECT_EQ(Bank().Break(), 0);
    EXPECT_EQ(Harvest(), 0);
    EXPECT_EQ(Tree().GetState(), WAITING_COLLECT);
}

TEST_F(PiggyBankRules, DamagedSavesAreLoggedAndChosenAfresh) {
    const Engine::Log::Capture errors;
    // Both texts parse as JSON but do not hold what a save should, so parsing alone does not
    // reveal the damage.
    PlayerPrefUtils::SetString(SAVE_ACTIVATING_PIGGY_BANK, R"({"id": ["lt_x"]})");
    PlayerPrefUtils::SetString(SAVE_ACTIVATING_MONEY_TREE, "5");
    VisitMap(10);

    EXPECT_TRUE(errors.Contains("Parse Actived Piggy Bank Error: "));
    EXPECT_EQ(PlayerPrefUtils::GetString(SAVE_ACTIVATING_PIGGY_BANK), R"({"refId":0,"id":["lt_2_10"]})");
    EXPECT_EQ(Harvest(), 1);
}

TEST_F(MoneyTreeRules, OneHarvestADayThroughTrialAndRenewalAcrossRuns) {
    std::vector<int> harvests;
    // Days 0 to 2 are the trial. The shake missed on day 1 is not made up for: day 2 pays 1 coin
    // and day 3 is locked. Renewing on day 4 opens days 4 and 5 at 100 each, and from day 6 the
    // tree asks for renewal again.
    for (int day = 0; day < 8; ++day) {
        Initialize();
        VisitMap(10);
        EXPECT_EQ(Statistic("renew_money_tree"), day == 3 || day == 4 || day >= 6) << day;
        if (day == 4)
            Tree().RenewTree();
        harvests.push_back(day == 1 ? 0 : Harvest());
        Tree().Configure();
        // The two sides must differ, so the tree is still ripe on day 1 alone, the day it was not
        // shaken.
        EXPECT_NE(Tree().GetState() == CAN_COLLECT, day != 1) << day;
        Pass(kDay);
    }
    EXPECT_THAT(harvests, ElementsAre(1, 0, 1, 0, 100, 100, 0, 0));
}

TEST_F(MoneyTreeRules, APeriodEndsAtMidnightEvenWhileTheMapStaysOpen) {
    VisitMap(10);
    Pass(2 * kDay);
    EXPECT_EQ(Harvest(), 1);
    Pass(kDay);
    EXPECT_EQ(Tree().GetState(), LOCKED);
    EXPECT_EQ(Harvest(), 0);

    Tree().RenewTree();
    EXPECT_EQ(Harvest(), 100);
    // The paid period covers the day of renewal and the next, so two days on it has to be renewed
    // again.
    Pass(2 * kDay);
    Tree().RenewTree();
    EXPECT_EQ(Harvest(), 100);
}

TEST_F(MoneyTreeRules, ATreeChosenAgainWithALongerTrialIsStillHarvestedOnce) {
    VisitMap(10);
    Pass(3 * kDay);
    // Three days are past the old trial but within one of 9. The tree must still pay from the paid
    // period, with its limit of 2 days.
    VisitMap(20);
    ASSERT_EQ(Tree().currentData->trialModeDayCount, 9);
    Tree().RenewTree();
    EXPECT_EQ(Harvest(), 100);
    EXPECT_EQ(Tree().GetLimitDay(), 2);
}

TEST_F(MoneyTreeRules, DaysFollowTheLocalCalendarAndSettingItBackGainsNothing) {
    VisitMap(10);
    EXPECT_EQ(Harvest(), 1);
    // After 13.9 hours it is still the same day, after 14.1 the next. Midnight lies between, so a
    // day ends by the calendar and not 24 hours after a harvest.
    Pass(13.9 * 3600);
    EXPECT_EQ(Harvest(), 0);
    Pass(0.2 * 3600);
    EXPECT_EQ(Harvest(), 1);
    EXPECT_EQ(Tree().GetCurrentDay(), 2);
    Pass(-5 * kDay);
    EXPECT_EQ(Harvest(), 0);
}

TEST_F(MoneyTreeRules, TheTrialDoesNotStartBeforeTheEvent) {
    // The level would do, but ConfigureActiveEvents is left out, so Configure must not save a
    // tree.
    SetHighestLevel(10);
    Tree().Configure();
    EXPECT_FALSE(PlayerPrefUtils::HasKey(SAVE_ACTIVATING_MONEY_TREE));
}

} // namespace
