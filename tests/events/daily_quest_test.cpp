/*
 * Drives the daily quest event through its buttons and popups, then reads the page back as two
 * short strings, one for the row of nodes and one for the footer. A test starts either at the
 * announcement or with progress written straight into the event instance before the side menu
 * opens the page. There, progress counts claimed quests and progressPoint the points earned, so a
 * point beyond progress is a reward waiting for its claim.
 */
#include "events/event_series_test.h"

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "events/daily_quest/gui_daily_quest_node.h"
#include "events/daily_quest/gui_side_menu_daily_quest.h"
#include "map/map_controller.h"

namespace {

class DailyQuestTest : public EventSeriesTest {
protected:
    // Past the announcement, to the side menu's page.
    void OpenPage(int claimed, int points, int coins) {
        Announce("daily_quest");
        Play("until popup Popup_DailyQuest\nclick close\nuntil popup Popup_LevelSelect\ncheck text Level 17\n"
             "click close");
        // Written and saved while no page of the event is open, so the click below opens one built
        // on this state. For example, claimed 2 with points 3 leaves the third quest done but
        // unclaimed.
        Instance()->progress = claimed;
        Instance()->progressPoint = points;
        LiveEvents().SaveActivedEvents();
        Play(fmt::format("set gold {}\nclick daily_quest\nwait 0.5", coins));
    }

    // The page in view: "x" for a quest that is done, "g" for a gift box, "." for any other.
    static std::string Nodes() {
        std::string nodes;
        for (const Ref<GUIDailyQuestNode>& node : Node::Root().GetAllInChildren<GUIDailyQuestNode>()) {
            const Sprite sprite = node->nodeImage->GetSprite();
            // A tick that disagrees with the node's sprite fails the test even where the caller
            // wants just the string.
            EXPECT_EQ(node->tickObject->IsActiveSelf(), sprite == node->passedNodeSprite);
            nodes += sprite == node->passedNodeSprite ? 'x' : sprite == node->normalNodeSprite ? '.' : 'g';
        }
        return nodes;
    }
    // Lists the buttons found, in the fixed order below. An open quest gives "play skip", a
    // finished one "claim", the wait for the next "skip_wait", and an ended event an empty string.
    std::string Footer() const {
        std::vector<std::string> shown;
        for (const char* name : {"play", "skip", "claim", "skip_wait"})
            if (driver->FindButton(name))
                shown.emplace_back(name);
        return fmt::format("{}", fmt::join(shown, " "));
    }
};

TEST_F(DailyQuestTest, IsAnnouncedPlayedPaidAndEnded) {
    Announce("daily_quest");
    const int coins = Coins();
    std::string nodes = "....g..";
    for (int quest = 1; quest <= 7; ++quest) {
        SCOPED_TRACE(quest);
        Play("until popup Popup_DailyQuest");
        EXPECT_EQ(Nodes(), nodes);
        if (quest > 1) {
            EXPECT_EQ(Footer(), "skip_wait");
            // The countdown already stands below 20 hours, so a jump of 72000 seconds, exactly 20
            // hours, ends it. The wait after it lets the footer change.
            Play("check text 19h:59m\nclock +72000\nwait 1.1");
        }
        ASSERT_EQ(Footer(), "play skip");
        Play(fmt::format("tap play\nuntil popup Popup_LevelSelect\ncheck text Level {}", quest));
        WinLevel();
        Play("until popup Popup_QuestEventReward\nclick continue");
        nodes[static_cast<std::size_t>(quest - 1)] = 'x';
    }

    Play("until popup Popup_DailyQuest\ncheck text All quests are done");
    EXPECT_EQ(Nodes(), "xxxxxxx");
    EXPECT_EQ(Footer(), "");
    EXPECT_EQ(Coins(), coins + 40 + 60 + 80 + 200);
    ExpectNormalLevelsUntouched();

    Play("check-log\nrestart\nmap\nclick daily_quest\nwait 0.5\ncheck text Unlock Daily Quest at level 150!");
    EXPECT_FALSE(Instance());
}

TEST_F(DailyQuestTest, CoinsSkipTheQuestAndTheWaitAndAllOfItIsSaved) {
    OpenPage(0, 0, 1000);
    // A skip costs 30 and the claim pays 40, so 1000 becomes 970 and then 1010. Skipping the wait
    // costs 40 and leads back to 970.
    Play("tap skip\nwait 0.1\ncheck text 970");
    EXPECT_EQ(Footer(), "claim");
    Play("tap claim\nwait 0.1\ncheck text 1010");
    EXPECT_EQ(Nodes(), "x...g..");
    EXPECT_EQ(Footer(), "skip_wait");
    Play("tap skip_wait\nwait 2\ncheck text 970");
    EXPECT_EQ(Footer(), "play skip");

    Play("restart\nmap\nclick daily_quest\nwait 0.5\nexpect gold 970");
    EXPECT_EQ(Nodes(), "x...g..");
    EXPECT_EQ(Footer(), "play skip");
}

TEST_F(DailyQuestTest, ShortOfCoinsASkipOpensTheShopAndChangesNothing) {
    Announce("daily_quest");
    // One coin short of the skip's price of 30.
    Play("set gold 29\nuntil popup Popup_DailyQuest");
    const std::string before = Instance()->ToRecord();
    Play("tap skip\nuntil popup IAP Shop Popup\nclick close\nuntil popup Popup_DailyQuest\nexpect gold 29");
    EXPECT_EQ(Instance()->ToRecord(), before);
    EXPECT_EQ(Footer(), "play skip");
}

TEST_F(DailyQuestTest, ClaimingTheLastQuestEndsTheEvent) {
    OpenPage(6, 7, 0);
    Play("tap claim\nwait 1\nexpect gold 200");
    EXPECT_EQ(Nodes(), "xxxxxxx");
    EXPECT_EQ(Footer(), "");
    EXPECT_FALSE(Instance());

    // Level 600 is past the level 150 that the locked button asks for, so the answer must now be
    // that no quests are left.
    Play("set SAVE_HIGHEST_LEVEL 600\ntap daily_quest\nwait 0.5\ncheck no text Unlock\ncheck text No more quests");
}

TEST_F(DailyQuestTest, AStalePageNeitherPaysNorCharges) {
    OpenPage(0, 1, 100);
    // Queues the reward popup while the page stays open behind it. The popup pays 40, and the
    // page's outdated claim button must then add nothing to the 140.
    MapController::instance()->ConfigureGameEvents();
    Play("until popup Popup_QuestEventReward\nclick continue\nuntil popup Popup_LevelSelect\nclick close\n"
         "expect gold 140\nclick claim\nwait 0.1\nexpect gold 140");
    EXPECT_EQ(Nodes(), "x...g..");

    // The event vanishes under the open page, so the tap on its old button must not charge.
    LiveEvents().activeEvents.clear();
    Play("tap skip_wait\nwait 0.1\nexpect gold 140");
    EXPECT_EQ(Footer(), "");
}

TEST_F(DailyQuestTest, OnlyTheCurrentNodeJumpsAndAClaimPutsItBackToRest) {
    OpenPage(2, 3, 0);
    const auto nodes = Node::Root().GetAllInChildren<GUIDailyQuestNode>();
    // Numbers, from 1, the nodes whose scale is not at rest. The nodes are fetched once, so the
    // same objects are compared before and after the claim.
    const auto jumping = [&] {
        std::vector<int> numbers;
        for (int i = 0; i < std::ssize(nodes); ++i)
            if (nodes[i]->GetNode().LocalScale() != Vec2{1})
                numbers.push_back(i + 1);
        return numbers;
    };
    EXPECT_THAT(jumping(), testing::ElementsAre(3));
    Play("tap claim\nwait 0.3");
    EXPECT_THAT(jumping(), testing::ElementsAre(4));
}

TEST_F(DailyQuestTest, NeitherALossNorAReplayCompletesAQuest) {
    Announce("daily_quest");
    Play("until popup Popup_DailyQuest\nclick play");
    GiveUpLevel();
    Play("check text 0 / 1\ncheck no text You completed\nclick replay\nuntil popup Popup_LevelSelect\nclick play");
    Play("until popup Objective Popup\nbot\nuntil popup Win Popup\ncheck text You completed daily quest!");
    // Wins the same level again before leaving, which must not complete a second quest.
    Play("wait 7\ntap replay\nuntil popup Objective Popup\nbot\nuntil popup Win Popup\nwait 7\ntap next");
    Play("until popup Popup_QuestEventReward\nclick continue\nuntil popup Popup_DailyQuest");
    EXPECT_EQ(Nodes(), "x...g..");
    EXPECT_EQ(Footer(), "skip_wait");
}

TEST_F(DailyQuestTest, AFreeSkipCompletesAQuestOfSeveralPoints) {
    OpenPage(0, 0, 0);
    EventConditionData& quest = LiveEvents().configures.front().conditions.front();
    // Changed under the open page, so the tap has to use the new values: one skip covers three
    // points, and with a price of 0 it works without coins.
    quest.time = 3;
    quest.payToSkipProgressPrize = 0;
    Play("tap skip\nwait 0.1\nexpect gold 0\ntap claim\nwait 0.1\nexpect gold 40");
}

TEST_F(DailyQuestTest, TheSideMenusPageCountsDownTheWaitForTheNextQuest) {
    OpenPage(1, 1, 0);
    ASSERT_EQ(Footer(), "skip_wait");
    const Ref<Text> countdown = Node::Root().GetAllInChildren<GUISideMenu_DailyQuest>().at(0)->nextQuestTimeText;
    const std::string before = countdown->GetText();
    // Just over a minute, so the hours and minutes on show must change without the page being
    // reopened.
    Play("wait 61");
    EXPECT_THAT(countdown->GetText(), testing::AllOf(testing::HasSubstr("h:"), testing::Ne(before)));
}

} // namespace
