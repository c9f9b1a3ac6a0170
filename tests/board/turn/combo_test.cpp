#include "board/cannon/cannon_display.h"
#include "board/cannon/cannon_manager.h"
#include "board/combo/combo_controller.h"
#include "board/combo/combo_effect.h"
#include "board/combo/combo_tree.h"
#include "board/turn/banded_level_test.h"
#include "core/remote_config/records/combo_reward_configures.h"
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
    Remote().RM_ComboRewardConfigures().configures = {{LevelMode::NORMAL, 0, {{{kPlainLevel}, {"no_such_booster"}}}}};
    PopRows(6);
    EXPECT_EQ(Counters(), std::tuple(6, 6, 6));
    EXPECT_EQ(Ammo().LoadedBall()->Type(), BallType::ColorBall);
    EXPECT_EQ(Ammo().LoadedBallUsageType(), BallUsageType::NORMAL);
}

TEST_F(ComboTest, BelowItsUnlockLevelTheTreeIsLockedButTheScoreStillMultiplies) {
    Play("until button play");
    Remote().RM_ComboRewardConfigures().configures = {{LevelMode::NORMAL, kPlainLevel + 1, {}}};
    OpenWithRewards({BallType::BoosterRocket});
    EXPECT_TRUE(Tree().lockContainer->IsActive());
    EXPECT_EQ(Tree().lockLevelText->GetText(), "21");
    PopRows(6);
    EXPECT_EQ(Counters(), std::tuple(6, 6, 6));
    EXPECT_EQ(Ammo().LoadedBall()->Type(), BallType::ColorBall);
}

} // namespace
