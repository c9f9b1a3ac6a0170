/*
 * Plays the piggy bank and the money tree in the running game, with scripts that press buttons and
 * wait for popups and texts. Stored progress and the coin balance are read beside them, so what
 * the player sees and what is saved are checked together. Configuration is replaced before Launch,
 * and the tests that click the bank or tree icon close the waiting popups first.
 */
#include "economy/economy_test.h"
#include "economy/money_tree/money_tree_configures.h"
#include "engine/text/text.h"
#include "map/side_menu/gui_side_menu_event_item.h"
#include "map/side_menu/gui_side_menu_events.h"

namespace {

using Savings = EconomyTest;

TEST_F(Savings, AWinFillsTheBankOnceAndItsPopupPaysItOut) {
    Launch(kBankLevel, "set save_has_shows_more_moves_before 1");
    Play("until popup Popup_GotNewPiggyBank\nclick continue\nuntil popup Popup_PiggyBank\ncheck no button buy");
    CloseAll();

    FillBank(800);
    Play("level 2\nbot\nuntil text +15");
    const int content = BankEvent()->progressPoint;
    EXPECT_GT(content, 800);
    Play("check no button next");
    // A popup forced over the screen interrupts the filling. The +15 shows again afterwards, but
    // the progress must stay at content, or one win would have been booked twice.
    GlobalUIManager::Instance().PopupManager()->AddPopup(Const::POPUP_NO_CONNECTION, PopupAction::FORCE);
    Play("until popup No Connection Popup\nclick close\nuntil text +15\nuntil button next\nmap");
    EXPECT_EQ(BankEvent()->progressPoint, content);

    CloseAll();
    // Read after the win, so that the difference below is the bank's payout alone.
    const int before = Rewards::Coins();
    Play("click piggy_bank");
    DoubleTap("buy");
    DoubleTap("open");
    Play("until button shop\nexpect total_purchases_cost 2");
    EXPECT_EQ(Rewards::Coins(), before + content);
    EXPECT_EQ(BankEvent()->progressPoint, 0);
}

TEST_F(Savings, ABankWithoutRoomAndATreeWithoutDaysGiveNothing) {
    Substitute("remote/PiggyBankConfig.json", R"({"piggy_bank":[{"product_id":"piggy_bank"}]})");
    Substitute("remote/MoneyTreeConfig.json", R"({"money_tree":[{"product_id":"money_tree","ref_id":1}]})");
    Launch(kTreeLevel);
    CloseAll();
    Play("check text Full\ncheck text Start Money Tree\nclick piggy_bank\nuntil popup Popup_PiggyBank\n"
         "check text 0/0\ncheck no button buy");
    EXPECT_FALSE(RemoteConfigManager::Instance().MoneyTree().CollectMoney());
}

TEST_F(Savings, TheTreeIconRipensAtMidnightAndTheLastMidnightEndsTheHarvest) {
    Launch(kTreeLevel, "", {.now = "2027-01-04T23:58:00"});
    CloseAll();
    // Launched two minutes before midnight, the tree is on day 1 and ripens on day 2. One more day
    // makes it day 3 of 3. The popup then stays open over the last midnight, and the shake pays
    // nothing: gold is still 60.
    Play("click money_tree\nclick shake\nexpect gold 60\nclick close\nuntil button shop\ncheck no text Harvest\n"
         "check text 00h:01m\nuntil text Harvest");
    Play("clock +86400\nclick money_tree\nuntil text Day 3/3\nclock +86400\nclick shake\nexpect gold 60\n"
         "click close\nuntil text Start Money Tree");
}

TEST_F(Savings, TheirComingCardsInTheSideMenuSayWhatTheyGive) {
    // With the other events, for the bank and the tree are listed only among them.
    UseShipped("EventRemoteConfig");
    Launch(5);
    Play("tap events\nwait 0.5");
    int coming = 0;
    for (const Ref<GUISideMenu_EventItem>& entry :
         Node::FindComponent<GUISideMenu_Events>()->container->GetAllInChildren<GUISideMenu_EventItem>()) {
        SCOPED_TRACE(entry->descriptionText->GetText());
        EXPECT_FALSE(entry->descriptionText->GetText().empty());
        coming += entry->comingSoonTag->IsActive();
    }
    EXPECT_GE(coming, 3);
    Play("check text Win stars to fill your piggy bank\ncheck text Shake your money tree");
}

} // namespace
