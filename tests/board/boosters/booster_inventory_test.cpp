/*
 * Checks how booster amounts are granted, spent and stored. A press goes through UseBooster; a
 * shot goes through SetState and then ConfirmUsingBooster. Spending is read back in two ways, from
 * the amount in the player prefs and from the number of drained analytics events.
 */
#include "board/boosters/booster_inventory.h"

#include "core/persistence/data_manager.h"
#include "core/persistence/player_pref_utils.h"
#include "platform/analytics.h"
#include "playtest/driver.h"

#include <gmock/gmock.h>

namespace {

using Slot = BoosterIndexEnum;
using testing::ElementsAre;

enum class Answer { Nothing, CanUse, RunOut };

// Both flags start out true, so UseBooster has to clear them itself: one left unwritten would read
// as CanUse or RunOut instead of Nothing.
Answer Press(BoosterInventory& inventory, Slot slot) {
    bool canUse = true;
    bool runOut = true;
    inventory.UseBooster(slot, canUse, runOut);
    return canUse ? Answer::CanUse : runOut ? Answer::RunOut : Answer::Nothing;
}

class BoosterInventoryTest : public testing::Test {
protected:
    static std::size_t TakeEventCount() { return Platform::GetAnalytics().DrainEvents().size(); }

    Playtest::Driver driver;
    BoosterInventory inventory{BallType::BoosterFireball};
};

TEST_F(BoosterInventoryTest, TheLongAimIsPaidForOnceAndStaysOn) {
    EXPECT_EQ(Press(inventory, Slot::ExtendAim), Answer::RunOut);
    inventory.AddBoostersByGUI(Slot::ExtendAim, 2);
    EXPECT_EQ(Press(inventory, Slot::ExtendAim), Answer::CanUse);
    EXPECT_EQ(Press(inventory, Slot::ExtendAim), Answer::Nothing);
    EXPECT_EQ(PlayerPrefUtils::GetInt("booster_amount_long_aim"), 1);
    EXPECT_EQ(TakeEventCount(), 1u);
}

TEST_F(BoosterInventoryTest, AShotSpendsTheLoadedBoosterUnlessItIsUnlimitedAndNeverBelowZero) {
    const auto fire = [&] {
        inventory.SetState(Slot::RandomBooster, BoosterState::USING);
        inventory.ConfirmUsingBooster();
        return PlayerPrefUtils::GetInt("booster_amount_area_exploding");
    };
    inventory.AddBoosters("fire", 1);
    // No slot is USING yet, so nothing may be spent: the amount is still 1 when the next shot
    // reads it.
    inventory.ConfirmUsingBooster();
    EXPECT_EQ(TakeEventCount(), 0u);

    inventory.SetUnlimitedState("fire", true);
    EXPECT_EQ(fire(), 1);
    EXPECT_EQ(TakeEventCount(), 1u);
    inventory.SetUnlimitedState("fire", false);
    EXPECT_EQ(fire(), 0);
    EXPECT_EQ(fire(), 0);
    EXPECT_EQ(inventory.State(Slot::RandomBooster), BoosterState::NORMAL);
}

TEST_F(BoosterInventoryTest, GrantsFromOutsideShowAtOnceAndSurviveLaterUses) {
    inventory.AddBoosters("swap_3", 1);
    BoosterInventory shop(BallType::ColorBall);
    // swap_3 now stands at 1 + 3 = 4, and the press below brings it to 3. If the first inventory
    // worked from its own stale 1, it would write 0 instead.
    for (const char* id : {"rainbow", "swap_3", "lightning", "coin"})
        shop.AddBoosters(id, 3);
    EXPECT_EQ(inventory.RainbowAmount(), 3);
    EXPECT_EQ(inventory.RandomBoosterAmount(), 0);

    Press(inventory, Slot::Swap3);
    driver.RunScript(R"(restart
                        expect booster_amount_swap_3_balls 3
                        expect booster_amount_rainbow 3
                        expect booster_amount_horizontal_exploding 3)");
}

TEST_F(BoosterInventoryTest, UnlockLevelsRuleTheMapAndTheLevelsOwnFlagsRuleEvents) {
    driver.RunScript("level 1");
    // Locks on the ordinary level come out as 1, 0, 0, 1, the exact opposite of what these flags
    // give in a daily quest, so neither source can pass for the other.
    constexpr std::array kUsable{1, 0, 0, 1};
    DataManager::SetSelectedLevel(12);
    inventory.ConfigureLockBoosterState(kUsable);
    EXPECT_THAT(inventory.LockBoosterStateArray(), ElementsAre(true, false, false, true));

    DataManager::SetSelectedLevelMode(LevelMode::DAILY_QUEST);
    inventory.ConfigureLockBoosterState(kUsable);
    EXPECT_THAT(inventory.LockBoosterStateArray(), ElementsAre(false, true, true, false));
}

} // namespace
