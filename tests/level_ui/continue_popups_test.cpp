/*
 * Plays a level until its balls run out, or opens an offer directly, and checks what each way out
 * costs and gives: coins, a video, the shop, or giving up. Begin sets the purse and starts the
 * level, RunOut spends the last ball, and ExpectToPlayOnWith checks balls and coins once the
 * player can aim again. Scripts press the buttons as a player would, while direct calls on a popup
 * try what a second press could do. Coins, active events and the ad listener outlive a single
 * popup, so the steps within a test depend on their order.
 */
#include "ads/ads_manager_all.h"
#include "board/cannon/cannon_ammo.h"
#include "board/view/base_ball_view.h"
#include "core/persistence/data_manager.h"
#include "core/remote_config/records/more_moves_configures.h"
#include "core/reply.h"
#include "economy/rewards/rewards.h"
#include "engine/text/text.h"
#include "level_ui/level_ui_test.h"
#include "level_ui/offers/gui_out_of_move_popup.h"
#include "level_ui/results/gui_lost_progress_tag.h"
#include "level_ui/shop/gui_booster_item.h"
#include "ui/popups/gui_no_connection_popup.h"

using testing::ElementsAre;

namespace {

// Holds the tap on the offer's own video button too. The video has run to its end when the skip
// button goes away, and the ad is closed after that.
constexpr char kWatchToTheEnd[] = "tap video\nuntil button skip\nuntil no button skip\nclick close";
constexpr char kUntilOffer[] = "until popup \"OutOfMove Popup\"";
constexpr char kUntilLost[] = "until popup \"Lose Popup\"";

// At this level the offers are 5 balls for 50, 70 and then 100 coins; the first two also 3 balls for a video.
class ContinuePopupsTest : public LevelUiTest {
protected:
    // Coins and events are set before the level starts. Reading the events at the end empties the
    // list, so Sent later finds nothing from the start-up.
    void Begin(int coins) {
        Play("set gold " + std::to_string(coins));
        Events().activeEvents.clear();
        Start(kPlainLevel);
        Play("events");
    }
    // No single shot frees both of the level's Flumos.
    void RunOut() {
        // The change is relative and leaves exactly one ball: with 5 left it is -4, and in a fresh
        // level of one ball it is 0. The shot then uses up that ball.
        Board().ChangeAmmoWithAnimation(1 - Moves());
        Play("wait 1\nshoot 90");
    }
    void ExpectToPlayOnWith(int moves, int coins) {
        Play("until aiming");
        EXPECT_EQ(Moves(), moves);
        EXPECT_EQ(Rewards::Coins(), coins);
    }
    std::vector<Engine::Json> Sent(const std::string& name) {
        // Reading takes the events out, and those with other names are thrown away here. Two calls
        // in a row therefore don't see the same event, and a test has to ask for one name at a
        // time.
        std::vector<Engine::Json> events = Play("events")["events"].Items();
        std::erase_if(events, [&](const Engine::Json& event) { return event["name"].AsString() != name; });
        return events;
    }

    static int Moves() { return Board().Ammo()->BallAmount(); }
    static bool AnyoneListens() { return !AdsManager_All::Instance()->onWatchVideoReward.IsEmpty(); }
    static GUIOutOfMovePopup& Offer() {
        return Hub().popupManager->GetScreenByName<GUIOutOfMovePopup>(Const::POPUP_OUT_OF_MOVE);
    }
    // As "name amount".
    static std::vector<std::string> Tags() {
        // The qualified call runs this class's own Configure, even if the offer overrides it, so
        // the tags can be filled without opening the popup.
        Offer().GUIWarningLostProgressPopup::Configure();
        std::vector<std::string> tags;
        for (const Ref<Node>& node : Offer().progressTagsContainer->Children()) {
            const GUILostProgressTag& tag = *node->Get<GUILostProgressTag>();
            const bool hasAmount = tag.targetAmountText->GetNode().IsActiveSelf();
            // Tags that are switched off stay in the container and must not be listed. The node's
            // own flag is asked, as the popup around it need not be on screen.
            if (node->IsActiveSelf())
                tags.push_back(tag.targetNameText->GetText() +
                               (hasAmount ? ' ' + tag.targetAmountText->GetText() : ""));
        }
        return tags;
    }
    // Starts an event that lacks so many points for a milestone of 40 coins.
    static EventInstance RunEventShortOf(const std::string& name, int points) {
        // RunEvent replaces the whole list with its one event, so the events already running are
        // kept aside and put back in front, in the order in which they were started.
        const std::vector<EventInstance> running = Events().activeEvents;
        auto& event = *std::ranges::find(Events().configures, name, &EventRemoteData::name);
        event.conditions.at(0).rewards = {{"coin", 40}};
        // The points are counted back from the first milestone: if that is at 10, being 2 short
        // starts the event at 8.
        const EventInstance instance = RunEvent(name, 0, event.conditions.at(0).time - points);
        Events().activeEvents.insert(Events().activeEvents.begin(), running.begin(), running.end());
        return instance;
    }
};

TEST_F(ContinuePopupsTest, CoinsBuyMovesOnceEachTimeAtARisingPrice) {
    Begin(120);
    RunOut();
    Play(kUntilOffer);
    Play("tap buy");
    // Tries to buy again right after the tap. The first purchase leaves 120 - 50 = 70 coins, just
    // the price of the next offer, so a second one would go through and show as 0 coins. The
    // single out_of_move event checks the same.
    Offer().BuyMovesWithGold();
    Offer().Close();
    ExpectToPlayOnWith(5, 70);
    EXPECT_EQ(Sent("out_of_move").size(), 1u);

    RunOut();
    Play("click buy");
    ExpectToPlayOnWith(5, 0);

    RunOut();
    Play(kUntilOffer);
    Play("check no button video\ntap close");
    // A purchase asked for after closing must not undo the refusal: the level still ends in the
    // lose popup.
    Offer().BuyMovesWithGold();
    Play(kUntilLost);
    Play("expect gold 0");
}

TEST_F(ContinuePopupsTest, OnlyAVideoWatchedToItsEndGivesMoves) {
    Begin(10);
    RunOut();
    Play("click video\nclick skip\nwait 2");
    Play(kUntilOffer);
    // The listener belongs to the shared ads manager, so one left behind by a skipped video could
    // answer to a later one.
    EXPECT_FALSE(AnyoneListens());

    Play("ads fail\ntap video\nwait 3\nads fill\nwait 40");
    Play(kUntilOffer);
    EXPECT_EQ(Moves(), 0);

    Play(kWatchToTheEnd);
    ExpectToPlayOnWith(3, 10);
    EXPECT_FALSE(AnyoneListens());
    // The out_of_move event belongs to a purchase with coins; balls earned by a video send none.
    EXPECT_TRUE(Sent("out_of_move").empty());
}

TEST_F(ContinuePopupsTest, OfflineWithTooFewCoinsTheOfferComesBackAndStillAnswers) {
    // One coin short of the first price of 50, so the buy button cannot simply pay.
    Begin(49);
    RunOut();
    Play("network off\nclick buy\nuntil popup \"No Connection Popup\"\ntap close");
    Play(kUntilOffer);
    EXPECT_EQ(Moves(), 0);
    Play("tap close");
    Play(kUntilLost);
    Play("expect gold 49");
}

TEST_F(ContinuePopupsTest, WithTooFewCoinsTheShopStepsInAndTheOfferComesBack) {
    Begin(49);
    RunOut();
    // The purse changes while the shop covers the offer. The offer has to show 61 when it returns,
    // not the 49 it opened with, and paying 50 then leaves 11.
    Play("click buy\nuntil popup \"IAP Shop Popup\"\nset gold 61\ntap close");
    Play(kUntilOffer);
    EXPECT_EQ(Offer().totalCoinText->GetText(), "61");
    Play("tap buy");
    ExpectToPlayOnWith(5, 11);
}

TEST_F(ContinuePopupsTest, WithNothingToSellEveryOfferAnswersNotBought) {
    Begin(500);
    // With both lists empty there is no price to show. Each request must still answer, and with
    // false, or whoever waits for the reply would wait for good; nothing may stay in the popup
    // queue either.
    RemoteConfigManager::Instance().RM_OOMConfigures().configures.clear();
    RemoteConfigManager::Instance().RM_MMConfigures().configures.clear();
    const Reply<bool, int> moves, streak, bag;
    const Reply<bool> life;
    Hub().ShowOutOfMovePopup(0, moves);
    Hub().ShowOOMWithStreakPopup(RunEvent(Const::RM_EVENT_NAME_HOT_STREAK, 1, 1), streak);
    Hub().ShowMoreMovesPopup(0, bag);
    Hub().ShowDeathBubblePopup(0, life);
    Hub().ShowBoosterShopPopup(BoosterIndexEnum::Rainbow, {});
    Play("wait 8");
    EXPECT_EQ(Hub().popupManager->ScreenQueueCount(), 0);
    for (const auto& answer : {moves, streak, bag})
        EXPECT_TRUE(answer.HasCome() && !answer.Get());
    EXPECT_TRUE(life.HasCome() && !life.Get());
}

TEST_F(ContinuePopupsTest, TheStreakOfferMovesOnWithEveryShowingAndForgetsItsLastAnswer) {
    Begin(60);
    RunEvent(Const::RM_EVENT_NAME_HOT_STREAK, 2, 3);
    RunOut();
    // The 3 moves on show are the video's; coins buy 5, and 60 - 50 leaves 10.
    Play("until popup \"OOM With Streak Popup\"\ncheck text \"2 win streak\"\ncheck text \"+3 Moves\"\ntap buy");
    ExpectToPlayOnWith(5, 10);

    RunOut();
    Play("network off\nuntil text 70\nclick buy\nuntil popup \"No Connection Popup\"\ntap close");
    // Coming back from the connection popup counts as another showing: the price has moved from 70
    // to 100 and the video is gone, though nothing was bought.
    Play("until popup \"OOM With Streak Popup\"\ncheck text 100\ncheck no button video");
    EXPECT_EQ(Moves(), 0);
    Play("tap close\nwait 2");
    // The first offer was answered with a purchase. Had that answer been kept, closing this one
    // would give balls instead of losing the level.
    EXPECT_EQ(Level().State(), Zorvik::GameState::Lose);
}

TEST_F(ContinuePopupsTest, ADeathBubbleIsSurvivedByCoinsOrAVideoOrNotAtAll) {
    Begin(50);
    // Each call opens a new popup with its own reply but shares the purse, so the order matters:
    // closing and the video leave the 50 coins that the last call spends.
    const auto answerTo = [this](const char* script) {
        const Reply<bool> bought;
        Hub().ShowDeathBubblePopup(0, bought);
        Play("until popup \"Death Bubble Popup\"");
        Play(script);
        driver.RunUntil([&] { return bought.HasCome(); }, "the answer");
        return bought.Get();
    };
    EXPECT_FALSE(answerTo("tap close"));
    EXPECT_TRUE(answerTo(kWatchToTheEnd));
    EXPECT_EQ(Rewards::Coins(), 50);
    EXPECT_TRUE(answerTo("tap buy"));
    EXPECT_EQ(Rewards::Coins(), 0);
}

TEST_F(ContinuePopupsTest, QuittingAsksFirstAndAnInterruptionIsNoAnswer) {
    Begin(0);
    Play("click pause\nwait 1\ntap back\nclick continue\nuntil aiming\nclick pause\nwait 1\ntap back\nuntil button "
         "quit");
    // The connection popup pushes the question aside. Closing it must bring the question back
    // unanswered, so that quit can still be clicked.
    GUINoConnectionPopup::Open();
    Play("until popup \"No Connection Popup\"\ntap close\nclick quit");
    Play(kUntilLost);
}

TEST_F(ContinuePopupsTest, QuittingAfterAShotWarnsOfTheStreak) {
    Begin(0);
    const EventInstance streak = RunEvent(Const::RM_EVENT_NAME_HOT_STREAK, 2, 3);
    Board().ChangeAmmoWithAnimation(5);
    Play("click pause\nwait 1\ntap back\nuntil text \"2 win streak\"\nclick close\nuntil aiming");
    // Changed between two openings, so the second must read the streak anew and show 3, not the 2
    // from before.
    streak->progress = 3;
    Play("click pause\nwait 1\ntap back\nuntil text \"3 win streak\"\nclick quit");
    Play("until popup \"Streak Event Popup\"");
}

TEST_F(ContinuePopupsTest, TheLostProgressListsEventsTheirRewardsTheTargetsAndTheStars) {
    Begin(0);
    // The level holds two Flumos.
    RunEventShortOf(Const::RM_EVENT_NAME_UNLOCK_LEVEL, 2);
    RunEventShortOf(Const::RM_EVENT_NAME_SAVE_BABY, 2);
    RunEventShortOf(Const::RM_EVENT_NAME_SAVE_SQUIRRELS, 0);
    RunEventShortOf(Const::RM_EVENT_NAME_COLLECT_STARS, 3);
    RunEventShortOf(Const::RM_EVENT_NAME_LEVEL_RUSH, 1)->levelStart = kPlainLevel;
    RunEventShortOf(Const::RM_EVENT_NAME_HOT_STREAK, 1);
    RunEventShortOf(Const::RM_EVENT_NAME_TREASURE_HUNT, 1);
    // Seven events run, but the hunt and the streak get no tag in a normal level. The 80 coins are
    // two milestones of 40, so not every event's reward is counted.
    EXPECT_THAT(Tags(), ElementsAre("Unlock Level", "Save Flumos x2", "Save Squirrels x0", "Collect Stars x0",
                                    "Level Rush x1", "Coins x80", "Flumos x0", "Stars x0"));

    // A level of the hunt counts for the hunt alone, however short of a milestone the others are.
    DataManager::SetSelectedLevelMode(LevelMode::TREASURE_HUNT);
    EXPECT_THAT(Tags(), ElementsAre("Coins x40", "Flumos x0", "Stars x0"));
    DataManager::SetSelectedLevelMode(LevelMode::CLIMB_TREE);
    EXPECT_THAT(Tags(), ElementsAre("Flumos x0", "Stars x0"));
}

TEST_F(ContinuePopupsTest, ABoosterPackIsPaidForOnceAndUsedAtOnce) {
    Begin(110);
    Play("network off\ntap booster_1\nclick buy_2\nuntil popup \"No Connection Popup\"\ntap close");
    EXPECT_THAT(Sent("buy_booster").at(0).Dump(), testing::HasSubstr("not_enough_coin"));

    Play("until button buy_1\ncheck text \"X 3\"");
    const auto rows = Hub().popupManager->Current()->GetNode().GetAllInChildren<GUIBoosterItem>(true);
    EXPECT_EQ(rows.size(), 3u);
    Play("set gold 210\ntap buy_1");
    // Asks the second row to sell as well, right after the tap. Going from 210 to 110 coins is one
    // pack at 100, and the 3 rainbows are that one pack, with a rainbow already loaded in the
    // cannon.
    rows.at(1)->Buy();
    Play("until aiming\nexpect gold 110");
    EXPECT_EQ(Board().Inventory().RainbowAmount(), 3);
    EXPECT_EQ(Board().Ammo()->LoadedBall()->Type(), BallType::BoosterRainbow);
    EXPECT_THAT(Sent("buy_booster").at(0).Dump(), testing::HasSubstr("payment_successfull"));

    Play("tap booster_3\nuntil text \"Triple Swap\"");
}

} // namespace
