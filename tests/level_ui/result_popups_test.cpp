/*
 * Opens the objective, lose and win popups over the small level and checks which answer each gives
 * its caller, what a video earns, and when the buttons may be pressed. Some tests play their way
 * to a popup, others open it directly with a Reply and read the choice from it. The win tests
 * watch two moments: the reveal, during which presses must do nothing, and its last frame, from
 * which the buttons answer. Active events and remote configuration are shared with the game and
 * are changed before the popup that reads them opens.
 */
#include "ads/ads_manager_all.h"
#include "board/cannon/cannon_ammo.h"
#include "board/view/base_ball_view.h"
#include "core/const.h"
#include "core/persistence/data_manager.h"
#include "core/remote_config/records/rewarded_video_configures.h"
#include "core/remote_config/records/unlock_booster_configures.h"
#include "core/remote_config/remote_config_manager.h"
#include "core/reply.h"
#include "economy/piggy_bank/gui_piggy_bank_collect_coin.h"
#include "economy/piggy_bank/piggy_bank_configures.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_map.h"
#include "engine/ui/image.h"
#include "events/progress/gui_quest_scroller.h"
#include "level_ui/level_ui_test.h"
#include "ui/kit/buttons.h"
#include "ui/popups/gui_no_connection_popup.h"

namespace {

// The level is put in under this number, and the video row, the unlock row and the saved record
// name the same one; they have to agree, or the popups would find nothing for the level.
constexpr int kLevel = 20;
// Leaves out the tap on the video button, so that a test can act between the start of the video
// and its end.
constexpr char kWatchToTheEnd[] = "until button skip\nuntil no button skip\nclick close";

class ResultPopupsTest : public LevelUiTest {
protected:
    void SetUp() override {
        LevelUiTest::SetUp();
        // Comes after the start-up, and empties the list so that a test has just the events it
        // adds itself.
        Events().activeEvents.clear();
    }

    // Every video of the test's level earns that booster.
    static void Offer(const std::string& booster) {
        const std::vector<RewardedVideoByBooster> row{{{booster}, {kLevel}}};
        RemoteConfigManager::Instance().RewardedVideoConfigures().configures = {
            {LevelMode::NORMAL, {{"objective", row}, {"retry_with_booster", row}}}};
    }
    static bool HasFireballLoaded() { return Board().Ammo()->LoadedBall()->Type() == BallType::BoosterFireball; }
    static bool AnyoneListens() { return !AdsManager_All::Instance()->onWatchVideoReward.IsEmpty(); }

    template <class Popup>
    static Popup& PopupNamed(const std::string& name) {
        return Hub().popupManager->GetScreenByName<Popup>(name);
    }

    Reply<GUIWinPopup::ActionState> ShowWin(float score) {
        // The score goes straight to the score handler and the popup is opened by hand, without
        // winning the level. A test that needs a kept best must save it before calling this.
        Board().Logic()->ScoreHandler().AddScore(score);
        const Reply<GUIWinPopup::ActionState> choice;
        Hub().ShowWinPopup(choice);
        Play("until popup \"Win Popup\"");
        return choice;
    }
    Reply<GUILosePopup::Action> ShowLose() {
        const Reply<GUILosePopup::Action> choice;
        Hub().ShowLosePopup(true, choice);
        Play("until button video");
        return choice;
    }
    void AwaitReveal() {
        driver.RunUntil([] { return !PopupNamed<GUIWinPopup>(Const::POPUP_WIN).IsAnimating(); }, "the reveal");
    }
    // With one other event's row.
    Reply<GUIWinPopup::ActionState> ShowWinFillingPiggyBank() {
        // Has to come first: RunEvent replaces the list of active events, and would throw the
        // piggy bank out if it came after it.
        RunEvent(Const::RM_EVENT_NAME_LEVEL_RUSH, 0, 0);
        const auto piggyBank = std::make_shared<EventPrefsAttribute>();
        piggyBank->eventName = Const::RM_EVENT_NAME_PIGGY_BANK;
        piggyBank->duration = -1;
        Events().activeEvents.push_back(piggyBank);
        // Set up once its event is active, and before the win popup opens.
        RemoteConfigManager::Instance().PiggyBank().Configure();
        Board().Logic()->ScoreHandler().AddScore(22500);
        const Reply<GUIWinPopup::ActionState> choice;
        Hub().ShowWinPopup(choice);
        return choice;
    }
    void AwaitBanksTotal(const GUIPiggyBankCollectCoin& bank) {
        // The total grows into view, and a vertical scale of exactly 1 marks it as full-grown. The
        // bank's own animation need not be over by then.
        driver.RunUntil([&] { return bank.collectedCoinTrans->LocalScale().y == 1; }, "the bank's total");
    }
    void Interrupt() {
        GUINoConnectionPopup::Open();
        // Waits until the win popup has really gone before closing the one that took its place;
        // otherwise the return from an interruption would not be tested.
        Play("until text No Connection\nuntil no popup \"Win Popup\"\nwait 2\nclick close\nwait 2");
    }
};

TEST_F(ResultPopupsTest, AWatchedObjectiveVideoLoadsItsBooster) {
    Offer("fire");
    Enter(kLevel);
    EXPECT_FALSE(AnyoneListens());
    Play("tap video");
    // Asks for the video a second time while the first is on. This must neither disturb the
    // booster nor leave a listener behind after the reward.
    PopupNamed<GUIObjectivePopup>(Const::POPUP_OBJECTIVE).WatchVideo();
    Play(kWatchToTheEnd);
    Play("until aiming");
    EXPECT_TRUE(HasFireballLoaded());
    EXPECT_FALSE(AnyoneListens());
}

TEST_F(ResultPopupsTest, ASkippedObjectiveVideoStartsTheLevelWithNothing) {
    Offer("fire");
    Enter(kLevel);
    // Nobody taps play here: the skip alone has to start the level, without the booster.
    Play("tap video\nclick skip\nuntil aiming");
    EXPECT_FALSE(HasFireballLoaded());
    EXPECT_FALSE(AnyoneListens());
}

TEST_F(ResultPopupsTest, AnUnknownBoosterIsNeitherOfferedNorGiven) {
    Offer("banana");
    // The two actions lead to the two places that Offer fills, the plain objective and the retry
    // with a booster, so both must refuse the unknown name.
    for (const auto action : {DataManager::Action::NORMAL, DataManager::Action::REPLAY_WITH_BOOSTER}) {
        DataManager::SetNextAction(action);
        Enter(kLevel);
        Play("check no button video\ncheck no text Free Booster");

        const Reply<GUIObjectivePopup::State, BallType, bool> closed;
        // Configures the open popup again with a reply of the test's own, to read what closing
        // reports: a plain Close, with no booster promised.
        PopupNamed<GUIObjectivePopup>(Const::POPUP_OBJECTIVE).Configure({}, closed);
        Play("tap play\nwait 1");
        EXPECT_EQ(closed.Get(), GUIObjectivePopup::State::Close);
    }
}

TEST_F(ResultPopupsTest, AStreakAtStakeHidesTheObjectiveVideo) {
    Offer("fire");
    RunEvent(Const::RM_EVENT_NAME_HOT_STREAK, 1, 1);
    Enter(kLevel);
    Play("check no button video");
}

TEST_F(ResultPopupsTest, AnUnlockLevelGivesItsBoosterWithoutLimit) {
    Offer("lightning");
    // The unlock row wins over the video row set just before: the free booster is the rainbow, not
    // the lightning, and no video is offered.
    RemoteConfigManager::Instance().UnlockBoosterConfigures().configures = {{"rainbow", kLevel, 0}};
    Enter(kLevel);
    Play("check no button video\ncheck text Free Booster\ntap play\nuntil aiming\ncheck text ∞");
    EXPECT_EQ(Board().Ammo()->LoadedBall()->Type(), BallType::BoosterRainbow);
}

TEST_F(ResultPopupsTest, TheLosePopupOutlastsASkippedVideoAndAWatchedOneRetriesWithTheBooster) {
    Offer("fire");
    Start(kLevel);
    Level().Lose();
    Play("click video\nclick skip\nwait 1\ncheck button replay");
    EXPECT_FALSE(AnyoneListens());

    Play("wait 10\ntap video");
    Play(kWatchToTheEnd);
    // The retry goes through the objective popup again. Offer has filled that place too, but no
    // second video may be offered, and the booster already earned is loaded once play is tapped.
    Play("until button play\ncheck no button video\ntap play\nuntil aiming");
    EXPECT_TRUE(HasFireballLoaded());
    EXPECT_FALSE(AnyoneListens());
}

TEST_F(ResultPopupsTest, AVideoThatEndsAfterThePopupClosedChangesNothing) {
    Start(kLevel);
    const auto choice = ShowLose();
    Play("tap video");
    // Called directly, since the running video covers the button. Replay must remove the listener
    // at once, so that the reward at the video's end cannot replace the choice already made.
    PopupNamed<GUILosePopup>(Const::POPUP_LOSE).Replay();
    EXPECT_FALSE(AnyoneListens());
    Play(kWatchToTheEnd);
    Play("wait 1");
    EXPECT_EQ(choice.Get(), GUILosePopup::Action::REPLAY);
}

TEST_F(ResultPopupsTest, LosingALevelOfAChainLosesTheChainButNotATournament) {
    Start(kLevel);
    for (const auto& [mode, name, pointsLeft, button] :
         {std::tuple{LevelMode::TREASURE_HUNT, Const::RM_EVENT_NAME_TREASURE_HUNT + 0, 0, "continue"},
          std::tuple{LevelMode::TOURNAMENT, Const::RM_EVENT_NAME_TOURNAMENT + 0, 3, "replay"}}) {
        DataManager::SetSelectedLevelMode(mode);
        const EventInstance event = RunEvent(name, 0, 3);
        // Saves the 3 points before the loss, so the comparison with the stored record below shows
        // whether losing also wrote the change. The hunt must be stored with 0 points, while the
        // tournament keeps its 3.
        Events().SaveActivedEvents();
        ShowLose();
        EXPECT_EQ(event->progressPoint, pointsLeft) << name;
        EXPECT_THAT(Play("get active_events")["value"].AsString(), testing::HasSubstr(event->ToRecord()));
        // The popup also differs by mode: a lost chain can only be continued from, while a
        // tournament level can be replayed.
        Play(std::string("tap ") + button + "\nwait 1");
    }
}

TEST_F(ResultPopupsTest, TheWinPopupsButtonsWaitFadedForTheRevealAndWakeTogether) {
    Start(kLevel);
    // What the win has kept, before the popup opens.
    DataManager::SaveLevelData(kLevel, 2, 22500);
    const auto choice = ShowWin(22500);
    const GUIWinPopup& popup = PopupNamed<GUIWinPopup>(Const::POPUP_WIN);
    Play("check text 22,500\ncheck no button next\ncheck no button replay\ncheck no button close");
    // Taps every button that can be hit at this moment, whatever its name. None of the taps may
    // cut the reveal short or be remembered as a choice.
    for (const Ref<Button>& button : popup.GetNode().GetAllInChildren<Button>()) {
        if (const std::optional<Vec2> point = Engine::HitMap().PointOf(*button))
            driver.Tap(*point);
    }
    EXPECT_TRUE(popup.IsAnimating());
    EXPECT_FALSE(choice.HasCome());

    // On the frame on which they would answer, and not a frame later.
    AwaitReveal();
    Play("check button next\ncheck button replay\ncheck button close");
    const auto images = popup.GetNode().GetAllInChildren<Image>();
    // 22500 points pass the goals at 10000 and 20000 but not the one at 30000, so two star images
    // must be switched on.
    EXPECT_EQ(
        std::ranges::count_if(
            images, [](auto image) { return image->IsEnabled() && image->GetSprite() == Sprite::Load("ui/star"); }),
        2);
    Play("check text High Score\ntap replay\nwait 1");
    EXPECT_EQ(choice.Get(), GUIWinPopup::ActionState::REPLAY);
}

// The badge follows the kept best, which leaves out the points of the balls fired after the win.
TEST_F(ResultPopupsTest, OnlyARiseInTheKeptBestIsAHighScore) {
    struct Case {
        const char* name;
        const char* before;
        int kept;
        float shown;
        bool isHighScore;
    };
    // The shown score does not decide: 13500 on screen is no high score while the kept best stays
    // at 12000, but is one when that best rises to 12500. An equal result is none either, and a
    // first win is one.
    for (const auto& [name, before, kept, shown, isHighScore] : {
             Case{"equal", "\"1|12000\"", 12000, 12000, false},
             Case{"only the leftover balls", "\"1|12000\"", 12000, 13500, false},
             Case{"risen", "\"1|12000\"", 12500, 13500, true},
             Case{"first win", "null", 900, 900, true},
         }) {
        SCOPED_TRACE(name);
        // The old record must be in place before the level starts, and the new one is saved before
        // the popup opens, so that there is a rise to compare. For a first win, null stands for no
        // record.
        Play("set SAVE_LEVEL_" + std::to_string(kLevel) + ' ' + before);
        Start(kLevel);
        DataManager::SaveLevelData(kLevel, 1, kept);
        ShowWin(shown);
        AwaitReveal();
        Play(isHighScore ? "check text High Score" : "check no text High Score");
    }
}

TEST_F(ResultPopupsTest, AGrowingStreakTakesOverFromTheWinPopup) {
    Start(kLevel);
    RunEvent(Const::RM_EVENT_NAME_HOT_STREAK, 1, 2);
    const auto choice = ShowWin(10000);
    // No button is tapped: the popup has to give the STREAK answer of its own accord.
    driver.RunUntil([&] { return choice.HasCome(); }, "the hand-over");
    EXPECT_EQ(choice.Get(), GUIWinPopup::ActionState::STREAK);
}

TEST_F(ResultPopupsTest, AnInterruptedWinPopupStillWaitsForItsChoiceAndCountsAFullStreakOnce) {
    Start(kLevel);
    const EventInstance streak = RunEvent(Const::RM_EVENT_NAME_HOT_STREAK, 3, 5);
    const auto choice = ShowWin(10000);
    Interrupt();
    AwaitReveal();
    EXPECT_FALSE(choice.HasCome());
    // The popup has been on screen twice by now. The points went from 5 to 6, so the win was
    // counted once; 7 would mean that the return had counted it again.
    EXPECT_EQ(streak->progressPoint, 6);

    Play("check text Top streak\ntap next\nwait 1");
    EXPECT_EQ(choice.Get(), GUIWinPopup::ActionState::NEXT_LEVEL);
}

TEST_F(ResultPopupsTest, TheFillingPiggyBankLeavesTheEventRowsAndTheButtonsInSight) {
    Start(kLevel);
    ShowWinFillingPiggyBank();
    const Node& popup = PopupNamed<GUIWinPopup>(Const::POPUP_WIN).GetNode();
    const Ref<GUIPiggyBankCollectCoin> bank = popup.GetInChildren<GUIPiggyBankCollectCoin>(true);
    // Positions are measured once the total has its full size, as a smaller one could seem to
    // leave room that is not there.
    AwaitBanksTotal(*bank);
    const Rect total = bank->collectedCoinTrans->WorldRect();
    const Rect rows = popup.GetInChildren<GUIQuestScroller>()->GetNode().WorldRect();
    // The bank stands on its total, and both above the rows.
    EXPECT_GT(bank->piggyBankAnimation->GetNode().Position().y, total.max.y);
    EXPECT_GT(total.min.y, rows.max.y);
    // Heights grow upwards, so the checks above give the order bank, total, rows. The total must
    // also keep clear of every button, whatever its height.
    for (const Ref<Button>& button : popup.GetAllInChildren<Button>())
        EXPECT_FALSE(total.Overlaps(button->GetNode().WorldRect())) << button->GetNode().Name();
}

// The bank fills for seconds after the stars have been revealed, and the buttons wait for it.
TEST_F(ResultPopupsTest, TheWinPopupsButtonsWaitFadedForTheFillingPiggyBank) {
    Start(kLevel);
    const auto choice = ShowWinFillingPiggyBank();
    const GUIWinPopup& popup = PopupNamed<GUIWinPopup>(Const::POPUP_WIN);
    const Ref<GUIPiggyBankCollectCoin> bank = popup.GetNode().GetInChildren<GUIPiggyBankCollectCoin>(true);
    // A full-grown total is not yet the end of the bank's animation, which makes this a moment
    // when the buttons are on view but must still wait.
    AwaitBanksTotal(*bank);
    // In sight, faded, and not yet taking a press.
    Play("check text Next\ncheck no button next\ncheck no button replay\ncheck no button close");
    const auto buttons = popup.GetNode().GetAllInChildren<Button>();
    EXPECT_TRUE(std::ranges::none_of(buttons, [](const Ref<Button>& button) { return Kit::IsReady(*button); }));

    // On the frame on which they would answer, with nothing of the bank in front of them.
    AwaitReveal();
    // Ties the two ends together: when the popup reports that it is done, the bank must be done as
    // well, or it could still cover a button that already answers.
    EXPECT_EQ(bank->AnimationState(), GUIPiggyBankCollectCoin::State::COMPLETED);
    Play("check button next\ncheck button replay\ncheck button close\ntap next\nwait 1");
    EXPECT_EQ(choice.Get(), GUIWinPopup::ActionState::NEXT_LEVEL);
}

} // namespace
