/*
 * Checks the run of pops in a row, which is counted in three places: by the combo tree, by the
 * cannon's effect and by the score. Tests open a level of one-coloured bands, so that they can
 * choose whether a shot pops a row, then compare the counts and the ball in the cannon. In an
 * unlocked tree with a reward to give, the fourth pop grows a booster and the sixth loads it.
 */
#include "board/cannon/cannon_display.h"
#include "board/cannon/cannon_manager.h"
#include "board/combo/combo_controller.h"
#include "board/combo/combo_effect.h"
#include "board/combo/combo_text.h"
#include "board/combo/combo_tree.h"
#include "board/turn/banded_level_test.h"
#include "core/remote_config/records/combo_reward_configures.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/text.h"

namespace {

using Zorvik::Cannon::BallUsageType;

class ComboTest : public BandedLevelTest {
protected:
    void OpenWithRewards(std::vector<BallType> rewards) {
        Open(Bands(10), [&](LevelData& level) { level.comboBoosterRewards = rewards; });
    }

    static ComboTree& Tree() { return *Board().GetComboController()->Tree(); }
    static ComboEffect& Effect() { return *Board().Cannon()->Display()->GetComboEffect(); }
    // The tree's step, the effect's run and the score's combo.
    static std::tuple<int, int, int> Counters() {
        return {Tree().CurrentCombo(), Effect().CurrentCombo(), Logic().ScoreHandler().CurrentCombo()};
    }
};

TEST_F(ComboTest, TheFourthPopGrowsABoosterAndTheSixthLoadsIt) {
    OpenWithRewards({BallType::BoosterRocket});
    PopRows(3);
    EXPECT_FALSE(Tree().LoadedBooster());
    PopRows(1);
    const Ref<BaseBallView> booster = Tree().LoadedBooster();
    ASSERT_TRUE(booster);
    EXPECT_EQ(booster->Type(), BallType::BoosterRocket);

    PopRows(2);
    EXPECT_EQ(Ammo().LoadedBall(), booster);
    EXPECT_EQ(Ammo().LoadedBallUsageType(), BallUsageType::REWARD);
    EXPECT_FALSE(Tree().LoadedBooster());
    EXPECT_TRUE(Effect().IsShowingComboEffect());

    // PopRows turns the loaded ball into a colour ball, so the booster is swapped out of its way
    // first. The tree starts over after its sixth step, hence 1, while the other two count on to
    // 7.
    Play("tap swap\nuntil aiming");
    PopRows(1);
    EXPECT_EQ(Counters(), std::tuple(1, 7, 7));
}

TEST_F(ComboTest, AShotThatPopsNothingEndsTheRunAndTakesTheBoosterAway) {
    OpenWithRewards({BallType::BoosterRocket});
    PopRows(5);
    const Ref<BaseBallView> booster = Tree().LoadedBooster();
    FireAStray();
    Play("until aiming");
    EXPECT_EQ(Counters(), std::tuple(0, 0, 0));
    EXPECT_FALSE(Tree().LoadedBooster());
    EXPECT_FALSE(booster && booster->GetNode().IsActive());
}

TEST_F(ComboTest, WithNoBoosterToGiveTheTurnStillEndsAndTheAmmoIsLeftAlone) {
    OpenWithRewards({});
    // The level has no rewards of its own and the record for level 20 names a booster that does
    // not exist, so the sixth pop has nothing to load.
    Remote().RM_ComboRewardConfigures().configures = {{LevelMode::NORMAL, 0, {{{kPlainLevel}, {"no_such_booster"}}}}};
    PopRows(6);
    EXPECT_EQ(Counters(), std::tuple(6, 6, 6));
    EXPECT_EQ(Ammo().LoadedBall()->Type(), BallType::ColorBall);
    EXPECT_EQ(Ammo().LoadedBallUsageType(), BallUsageType::NORMAL);
}

TEST_F(ComboTest, BelowItsUnlockLevelTheTreeIsLockedButTheScoreStillMultiplies) {
    Play("until button play");
    // Set before the level opens, as the lock is checked right after that. Level 20 is one short
    // of the unlock level, 21.
    Remote().RM_ComboRewardConfigures().configures = {{LevelMode::NORMAL, kPlainLevel + 1, {}}};
    OpenWithRewards({BallType::BoosterRocket});
    EXPECT_TRUE(Tree().lockContainer->IsActive());
    EXPECT_EQ(Tree().lockLevelText->GetText(), "21");
    PopRows(6);
    EXPECT_EQ(Counters(), std::tuple(6, 6, 6));
    EXPECT_EQ(Ammo().LoadedBall()->Type(), BallType::ColorBall);
}

TEST_F(ComboTest, AMagicBallJumpsToTheRewardAndADarkOneEndsTheRun) {
    const auto openWith = [&](const std::string& ball) {
        Open(Bands(4) + "R R R R " + ball + " R R R R R R\nB B B B B B B B B B\n",
             [](LevelData& level) { level.comboBoosterRewards = {BallType::BoosterRocket}; });
        // Clears the row below the special ball and starts the run, so that the zeros expected
        // after a dark ball show a real reset.
        PopRows(1);
        Ammo().UseBooster(BallType::BoosterFireball);
        Play("shoot 90\nuntil aiming");
    };
    openWith("magicR");
    EXPECT_EQ(Counters(), std::tuple(6, 2, 1));
    EXPECT_EQ(Ammo().LoadedBall()->Type(), BallType::BoosterRocket);

    openWith("dark");
    EXPECT_EQ(Counters(), std::tuple(0, 0, 0));
    EXPECT_EQ(Ammo().LoadedBall()->Type(), BallType::ColorBall);
}

TEST_F(ComboTest, NewLetteringIsNotHiddenByTheTimerOfTheLast) {
    Open(Bands(2));
    ComboText& text = ComboText::Build(Board().GetNode());
    const float seconds = text.animation->Duration(text.comboAnimation);
    text.Show(2);
    // Counted in durations, the texts start at 0 and 0.7 and the checks come at 1.4 and 2.1. The
    // first timer would run out at 1.0 and the second does at 1.7, so the lettering must be there
    // at 1.4 and gone at 2.1.
    driver.Wait(0.7 * seconds);
    text.Show(3);
    driver.Wait(0.7 * seconds);
    EXPECT_TRUE(text.animation->IsVisible());
    driver.Wait(0.7 * seconds);
    EXPECT_FALSE(text.animation->IsVisible());
}

} // namespace
