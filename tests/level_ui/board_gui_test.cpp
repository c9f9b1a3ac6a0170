/*
 * Shows the pieces drawn over the board one at a time, through the BoardGUIManager that Hub
 * returns, and checks what the player would see: stars, booster buttons, overlays, praise and
 * score colours. The tests start the small level of LevelUiTest, with goals at 10000, 20000 and
 * 30000 points, call the display directly and let the driver pass the time its animations need.
 * The colour test reads the shipped configuration alone and starts no level.
 */
#include "core/reply.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "level_ui/bars/board_status_bar.h"
#include "level_ui/bars/gui_booster_bar.h"
#include "level_ui/feedback/floating_score_color_configures.h"
#include "level_ui/feedback/flying_icon.h"
#include "level_ui/feedback/highlight_score.h"
#include "level_ui/feedback/score_effect_configures.h"
#include "level_ui/level_ui_test.h"

namespace {

using testing::ElementsAre;

class BoardGuiTest : public LevelUiTest {
protected:
    static std::vector<bool> LitStars() {
        std::vector<bool> lit;
        // A star counts as lit when its image is enabled, so the result follows the order of the
        // goals.
        for (const Ref<Image>& star : Hub().boardStatusBar->starImages)
            lit.push_back(star->IsEnabled());
        return lit;
    }
    static bool IsShadowShown() { return Hub().shadowBackground->GetNode().IsActive(); }
};

TEST_F(BoardGuiTest, EachGoalLightsItsStarOnceItsFlightHasLanded) {
    Start(kPlainLevel);
    // The fraction is cut off, not rounded: 9999.7 must read 9,999, since 10,000 on screen would
    // claim the first goal while its star stays dark.
    Hub().UpdateScore(9999.7f);
    driver.Wait(5);
    // Written as every popup writes a score.
    Play("check text 9,999");
    EXPECT_THAT(LitStars(), ElementsAre(false, false, false));

    // The number reaches 15,000 while the star is still in flight, so the text and the star are
    // checked at different times.
    Hub().UpdateScore(15000);
    Play("wait 1.5\ncheck text 15,000");
    EXPECT_THAT(LitStars(), ElementsAre(false, false, false));
    driver.Wait(3);
    EXPECT_THAT(LitStars(), ElementsAre(true, false, false));

    // One update passes the second and third goals together; both stars must light, and no flying
    // icon may be left behind.
    Hub().UpdateScore(30000);
    driver.Wait(7);
    EXPECT_THAT(LitStars(), ElementsAre(true, true, true));
    EXPECT_FALSE(Node::FindComponent<FlyingIcon>());
}

TEST_F(BoardGuiTest, ABoosterButtonShowsItsSlotAndPassesOnOnlyWhatIsAllowed) {
    Start(kPlainLevel);
    Hub().boosterBar->Reset();
    GUIBooster& button = *Hub().boosterBar->rainbowBooster;
    int presses = 0;
    button.onPressed.Connect(&button, [&] { ++presses; });

    using enum BoosterState;
    // An amount of 0 shows a plus sign, unless the booster is unlimited, and a lock hides the
    // badge whatever the amount. Glowing and taking a press are separate: FORCE_USING glows but
    // lets no press through.
    const struct {
        int amount;
        BoosterState state;
        bool locked, unlimited;
        std::string badge;
        bool glows, takesPress;
    } cases[] = {
        {0, NORMAL, false, false, "+", false, true},      {2, USING, false, false, "2", true, true},
        {12, DISABLE, false, false, "12", false, false},  {1, FORCE_USING, false, false, "1", true, false},
        {0, NORMAL, false, true, "∞", true, true},        {3, NORMAL, false, false, "3", false, true},
        {3, NORMAL, true, false, "hidden", false, false},
    };
    for (const auto& c : cases) {
        button.Configure({}, c.amount, c.state, c.locked, c.unlimited);
        presses = 0;
        Play("tap booster_1");
        EXPECT_EQ(button.boosterAmountContainer->IsActive() ? button.boosterAmountText->GetText() : "hidden", c.badge);
        EXPECT_EQ(button.highlightEffect->GetNode().IsActive(), c.glows) << c.badge;
        // The count is compared with a bool, so true asks for exactly one press and a doubled
        // signal fails too.
        EXPECT_EQ(presses, c.takesPress) << c.badge;
    }
}

TEST_F(BoardGuiTest, EveryOverlayAnswersAndTakesItsShadowAway) {
    Start(kPlainLevel);
    const std::pair<const char*, std::function<void(Action)>> overlays[] = {
        {"ready, go", [](Action done) { Hub().ShowReadyGoMessage(done); }},
        {"long aim", [](Action done) { Hub().ShowUnlockChest(BallType::BoosterLongAim, done); }},
        {"third ball", [](Action done) { Hub().ShowUnlockChest(BallType::BoosterSwap3Balls, done); }},
        {"streak",
         [](Action done) {
             Hub().ShowStreakBoosterReward({{"rainbow", 2}, {"extra_bubbles", 5}}, done);
         }},
        {"empty streak", [](Action done) { Hub().ShowStreakBoosterReward({}, done); }},
        {"moves", [](Action done) { Hub().ShowBonusMoves(3, done); }},
        {"fox splash", [](Action done) { Hub().ShowSplashWinMessage(BallType::QuestDefeatBall, done); }},
    };
    // Drops the error lines gathered so far, so that the check after the loop is about the
    // overlays.
    driver.TakeErrorLines();
    for (const auto& [name, show] : overlays) {
        // Each overlay gets a new reply, or the answer of the one before would end the wait at
        // once. Even the streak with no rewards has to answer, and the shadow has 0.4 seconds to
        // go after that.
        const Reply<> done;
        show(done);
        driver.RunUntil([&] { return done.HasCome(); }, name, 6);
        driver.Wait(0.4);
        EXPECT_FALSE(IsShadowShown()) << name;
    }
    Play("check-log");
}

TEST_F(BoardGuiTest, ThePraiseRunsInRealTimeAndGivesTheGameItsSpeedBack) {
    Start(kPlainLevel);
    Hub().ShowYouAreTheBest();
    driver.Wait(1);
    EXPECT_FLOAT_EQ(Engine::Time::Scale(), 0.01f);
    // At a scale of 0.01, three seconds move the game's own time on by 0.03. The praise can end
    // here and restore the scale only if it does not run on that slowed time.
    driver.Wait(3);
    EXPECT_EQ(Engine::Time::Scale(), 1);
    EXPECT_FALSE(IsShadowShown());
}

TEST_F(BoardGuiTest, AWordOfPraiseSuitsTheScoreAndStaysNearTheMiddle) {
    Start(kPlainLevel);
    const auto& words = ScoreEffectConfigures::Shipped().highlightScores;
    const auto second = static_cast<float>(words.at(1).score);
    // A word applies from its own score upwards: 0.1 below the second threshold still gives the
    // first word, the threshold itself gives the second, and a very large score stays with the
    // last.
    for (const auto& [score, word] :
         {std::pair{1.0f, std::size_t{0}}, {second - 0.1f, 0}, {second, 1}, {1e6f, words.size() - 1}}) {
        Hub().ShowHighlightScore(score, {8.2f, -3}, 0.5f);
        driver.Wait(1);
        const auto praise = Node::FindComponent<HighlightScore>();
        EXPECT_EQ(praise->textImage->GetSprite().Name(), words[word].sprite) << score;
        // The asked position (8.2, -3) is pulled in to (5, 0), so praise for a shot at the edge
        // stays in view.
        EXPECT_EQ(praise->GetNode().Position(), Vec2(5, 0));
        driver.Wait(2);
    }
}

TEST_F(BoardGuiTest, AFloatingScoreTakesTheColourOfItsBall) {
    const auto colorOf = [](BallType type, int subtype) {
        return FloatingScoreColorConfigures::Shipped().GetFloatingColorByBallStats({type, subtype}).colorName;
    };
    // Type and subtype both go into the lookup. A color ball of subtype 7 or -1 gets white instead
    // of failing.
    EXPECT_EQ(colorOf(BallType::QuestFlumo, 4), "violet");
    EXPECT_EQ(colorOf(BallType::ColorBall, 7), "white");
    EXPECT_EQ(colorOf(BallType::ColorBall, -1), "white");
    EXPECT_EQ(colorOf(BallType::BoosterRocket, 0), "green");
    EXPECT_EQ(colorOf(BallType::QuestDefeatBall, 0), "white");
}

} // namespace
