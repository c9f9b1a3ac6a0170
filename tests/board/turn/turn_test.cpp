/*
 * Plays turns on small made-up boards and checks what they lead to: the next aim, a win, a loss or
 * an offer. The tests open a level, spend balls by popping rows or firing, and let driver scripts
 * wait for the outcome. Remote settings are shared state, so they are changed before the shot that
 * should meet them, and the streak even before its level opens.
 */
#include "board/cannon/aim_line.h"
#include "board/cannon/cannon_display.h"
#include "board/cannon/cannon_manager.h"
#include "board/turn/banded_level_test.h"
#include "board/view/board_scaler.h"
#include "characters/more_balls_bag_controller.h"
#include "core/remote_config/records/buy_booster_configures.h"
#include "core/remote_config/records/more_moves_configures.h"
#include "core/remote_config/records/out_of_move_rm_configures.h"
#include "economy/offers/iap_scripts_manager.h"
#include "economy/packs/iap_pack_configures.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "events/event_remote_configures.h"

namespace {

using Zorvik::GameState;

class TurnTest : public BandedLevelTest {
protected:
    void OpenWithMoves(int rows, int moves) {
        Open(Bands(rows), [&](LevelData& level) { level.availableBallAmount = moves; });
    }
    // Holds for the IDLE state alone; in any other state the bag counts as not shown.
    static bool IsBagShown() { return Board().MoreBallsBag()->State() == MoreBallsBagController::BagState::IDLE; }
};

// With 12 rows, and with the 7 left after five pops, the lowest row sits at the height of hex row
// 9. The sixth pop leaves 6 rows, and now the lowest ball rests one row height higher.
TEST_F(TurnTest, TheLowestRowRestsAtOneHeightUntilTheRoofHasComeDownFarEnough) {
    Open(Bands(12));
    const auto lowestY = [] { return Logic().Balls().back()->GetNode().Position().y; };
    const float rest = BoardScaler::Instance().GetPosYByHexRow(9);
    EXPECT_NEAR(lowestY(), rest, 1e-3);
    PopRows(5);
    EXPECT_NEAR(lowestY(), rest, 1e-3);
    PopRows(1);
    EXPECT_NEAR(lowestY(), rest + BoardScaler::Instance().GetRowHeight(), 1e-3);
}

TEST_F(TurnTest, TheCameraFollowsAPopThatRunsOutOfSightAndComesBack) {
    std::string board = "B B B B B B B B B B b\n";
    for (int row = 1; row < 24; ++row)
        board += row % 2 ? "R R R R R R R R R R\n" : "R R R R R R R R R R R\n";
    Open(board);
    FireAtLowestRow();
    float highest = 0;
    // The peak lies between two aims, so the camera is sampled inside the condition; a reading
    // after the wait would give just the final 0.
    driver.RunUntil(
        [&] {
            highest = std::max(highest, Camera::Main()->GetNode().Position().y);
            return Playtest::IsAiming();
        },
        "the next turn");
    EXPECT_GT(highest, 20);
    EXPECT_FLOAT_EQ(Camera::Main()->GetNode().Position().y, 0);
}

TEST_F(TurnTest, AMissEndsItsTurnWithoutUsingTheBallThatIsGone) {
    Open(Bands(4));
    const std::size_t balls = Logic().Balls().size();
    const Ref<BaseBallView> ball = Ammo().LoadedBall();
    // The node is destroyed after the launch and the hit is then reported by hand, so the turn has
    // to end with nothing to attach: the ball count stays and no join sound plays.
    Board().Fire(ball, false);
    ball->GetNode().Destroy();
    Board().HitTheTarget();
    Play("wait 0.1\nuntil aiming");
    EXPECT_EQ(Logic().Balls().size(), balls);
    EXPECT_THAT(Engine::PlayedClips(), testing::Not(testing::Contains("sounds/ball_join")));
}

TEST_F(TurnTest, TheLastBallCanStillWin) {
    OpenWithMoves(2, 2);
    PopRows(1);
    FireAtLowestRow();
    Play("until popup \"Win Popup\"");
}

TEST_F(TurnTest, AModeWithoutAnOfferLosesAtOnceAndAScriptWithoutAPackOrTriggerIsSkipped) {
    // The first script has no trigger that could make it due. The second has one that a count of 0
    // already meets, but its refId 999 leads to no pack. With the out-of-move offers cleared too,
    // the last ball leads straight to the loss.
    const IAPScript withoutTrigger{.name = "out_of_move", .refId = 1, .actionTriggers = {}};
    const IAPScript withoutPack{.name = "out_of_move",
                                .refId = 999,
                                .actionTriggers = {{"level_start", 0, ActionTriggerOperation::MORE_THAN_OR_EQUAL}}};
    for (const IAPScript& script : {withoutTrigger, withoutPack}) {
        OpenWithMoves(4, 1);
        Remote().RM_OOMConfigures().configures.clear();
        IAPScriptsManager::Instance().ConfigureAndSortScripts({script});
        ASSERT_TRUE(IAPScriptsManager::Instance().HandleScriptsByType("out_of_move"));
        FireAtLowestRow();
        Play("until popup \"Lose Popup\"");
    }
}

TEST_F(TurnTest, ADuePackIsOfferedBeforeMoreMovesAre) {
    OpenWithMoves(4, 1);
    IAPScriptsManager::Instance().ConfigureAndSortScripts(
        {{.name = "out_of_move",
          .refId = 1,
          .actionTriggers = {{"level_start", 0, ActionTriggerOperation::MORE_THAN_OR_EQUAL}}}});
    FireAtLowestRow();
    Play("until popup Popup_HighPack\nclick close\nuntil popup \"OutOfMove Popup\"");
}

TEST_F(TurnTest, TheBagAppearsOnceWhenBallsRunLowAndNeverWithoutAnOffer) {
    OpenWithMoves(8, 20);
    Remote().RM_MMConfigures().configures = {{.coinPrice = 10, .remainBubbles = 18, .extraBubbles = 5}};
    int appearances = 0;
    Board().onShowMoreBalls.Connect(&Board(), [&] { ++appearances; });
    // A popped row costs one ball: 20 becomes 19, still above the offer's 18. Two more pops pass
    // 18 and end at 17, yet the signal may come just once.
    PopRows(1);
    EXPECT_FALSE(IsBagShown());
    PopRows(2);
    EXPECT_TRUE(IsBagShown());
    EXPECT_EQ(appearances, 1);

    OpenWithMoves(8, 20);
    Remote().RM_MMConfigures().configures.clear();
    Board().ChangeAmmoWithAnimation(-18);
    PopRows(1);
    EXPECT_FALSE(IsBagShown());
}

TEST_F(TurnTest, TheBagStaysAfterANoAndLeavesAfterAPurchaseUntilTheNextOfferIsDue) {
    Play("set gold 100");
    OpenWithMoves(8, 6);
    // At 5 balls both thresholds are met, yet the first entry is offered. Closing the popup keeps
    // that offer, buying moves on to the second. In numbers: 6 - 1 = 5 balls, 5 + 5 = 10 for 10
    // gold, 10 - 2 = 8, then 8 + 4 = 12 for 30 gold.
    Remote().RM_MMConfigures().configures = {{.coinPrice = 10, .remainBubbles = 5, .extraBubbles = 5},
                                             {.coinPrice = 30, .remainBubbles = 8, .extraBubbles = 4}};
    const auto offer = [this] {
        Board().ShowMoreMoves();
        for (const Engine::Json& button : Play("until popup \"More Moves Popup\"\nstate")["buttons"].Items())
            if (button["name"].AsString() == "buy")
                return button["label"].AsString();
        return std::string{};
    };
    PopRows(1);
    ASSERT_TRUE(IsBagShown());

    EXPECT_EQ(offer(), "10");
    Play("tap close\nuntil aiming\nwait 1");
    EXPECT_TRUE(IsBagShown());
    EXPECT_EQ(Ammo().BallAmount(), 5);

    EXPECT_EQ(offer(), "10");
    Play("tap buy\nwait 3\nuntil aiming\nexpect gold 90");
    EXPECT_EQ(Ammo().BallAmount(), 10);
    EXPECT_FALSE(IsBagShown());

    PopRows(2);
    EXPECT_TRUE(IsBagShown()) << "the second offer is due at 8 balls";
    EXPECT_EQ(offer(), "30");
    Play("tap buy\nwait 3\nuntil aiming\nexpect gold 60");
    EXPECT_EQ(Ammo().BallAmount(), 12);
}

TEST_F(TurnTest, ABoosterPressIsIgnoredWhileAShotFlies) {
    Play("set booster_amount_swap_3_balls 1");
    Open(Bands(4));
    FireAtLowestRow();
    // This press comes in mid-flight, so the stock must still be 1 when aiming returns; the same
    // call then spends it.
    Level().UseBooster(BoosterIndexEnum::Swap3);
    Play("until aiming\nexpect booster_amount_swap_3_balls 1");
    Level().UseBooster(BoosterIndexEnum::Swap3);
    Play("expect booster_amount_swap_3_balls 0");
    EXPECT_EQ(Ammo().SlotCount(), 3);
}

TEST_F(TurnTest, AStreakGivesItsBoostersAndOnlyItsFirstExtraBalls) {
    Play("until button play");
    const auto streak = std::make_shared<EventPrefsAttribute>();
    streak->eventName = Const::RM_EVENT_NAME_HOT_STREAK;
    streak->duration = -1;
    streak->progress = 3;
    // Of the two extra_bubbles entries only the first counts: 20 + 3 = 23 balls, not 73.
    streak->rewards = {{"extra_bubbles", 3}, {"extend_aim", 1}, {"swap_3", 1}, {"fire", 1}, {"extra_bubbles", 50}};
    Remote().EventConfigures().activeEvents = {streak};
    OpenWithMoves(4, 20);

    EXPECT_EQ(Ammo().BallAmount(), 23);
    EXPECT_EQ(Ammo().SlotCount(), 3);
    EXPECT_EQ(Ammo().LoadedBall()->Type(), BallType::BoosterFireball);
    EXPECT_TRUE(Board().Cannon()->Display()->Aim()->unlimitedAimLength);
    EXPECT_EQ(Board().Inventory().State(BoosterIndexEnum::ExtendAim), BoosterState::FORCE_USING);
    EXPECT_EQ(Board().Inventory().State(BoosterIndexEnum::Swap3), BoosterState::FORCE_USING);
}

TEST_F(TurnTest, ADeathBallWithNoOfferLosesEvenTheShotThatReachedTheTarget) {
    Open("R R R R death r R R R R R");
    Remote().RM_OOMConfigures().configures.clear();
    // The shot does reach the target, as the last check confirms, but without an offer the death
    // ball decides the result.
    Ammo().UseBooster(BallType::BoosterFireball);
    Play("shoot 90\nuntil popup \"Lose Popup\"");
    EXPECT_TRUE(Logic().DidReachFinalTarget());
}

TEST_F(TurnTest, ABoosterWithoutPricesOpensNoShop) {
    Play("set booster_amount_rainbow 0");
    Open(Bands(4));
    const auto prices = std::exchange(Remote().RM_BuyBoosterConfigures().configures, {});
    // The stock is 0, so the tap has to lead to the shop. Repeating it with the prices restored
    // shows that the first tap failed for want of prices, not because it missed the button.
    Play("tap booster_1\nwait 1\ncheck aiming");
    Remote().RM_BuyBoosterConfigures().configures = prices;
    Play("tap booster_1\nwait 1\ncheck no aiming");
}

} // namespace
