/*
 * Follows the shop and the offers on the map from the first tap to the granted goods, with scripts
 * that click, wait and check, and with direct looks at nodes for positions, sprites and labels.
 * Shop compares the cards in the list and what buying them leaves behind. OfferPopups works with
 * the shipped offer script and covers sales, reminders, the placing of icons and the removal of
 * ads. Configuration is replaced before Launch, and a purchase made with a double tap must add its
 * price to the total cost only once.
 */
#include "ads/ads_consts.h"
#include "ads/ads_manager_all.h"
#include "economy/economy_test.h"
#include "economy/money_tree/money_tree_configures.h"
#include "economy/offers/gui_sale_off_icon.h"
#include "economy/shop/gui_shop_popup.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "map/hud/map_gui_manager.h"
#include "map/map_controller.h"
#include "map/nodes/level_select_button_spawner.h"
#include "platform/ads/ads.h"
#include "ui/kit/buttons.h"
#include "ui/widgets/gui_rewarded_item.h"

namespace {

class Shop : public EconomyTest {
protected:
    void OpenShop() { Play("click shop\nuntil popup IAP Shop Popup"); }
    void ScrollToEnd() {
        // Needs a folded list, since more works as a switch and would fold an open one. The waits
        // let the unfolding and each drag come to rest before the next step.
        Play("click more\nwait 2\ndrag 300 1000 300 200 0.3\nwait 1\ndrag 300 1000 300 200 0.3\nwait 2");
    }

    // Finds the folded cards too, unlike the button checks of the scripts: coins_large is among
    // the products below while its button is not there yet.
    static std::vector<Ref<GUIShopPopup_DealItem>> Cards() {
        return Node::Root().GetAllInChildren<GUIShopPopup_DealItem>();
    }
    static std::string Products() {
        std::string products;
        // Cuts off the "buy" of each button's name and leaves the underscore as separator:
        // buy_coins_small becomes _coins_small.
        for (const Ref<GUIShopPopup_DealItem>& card : Cards())
            products += card->buyButton->GetNode().Name().substr(3);
        return products;
    }
};

TEST_F(Shop, ABundleIsGrantedOnceAndTheNextVisitHasNoWelcomeCard) {
    Launch(3);
    OpenShop();
    EXPECT_EQ(Products(), "_bundle_explorer_coins_small_coins_medium_bundle_picnic_coins_large_coins_huge"
                          "_bundle_forest_bundle_welcome_remove_ads");
    Play("check no button buy_coins_large\nevents");

    DoubleTap("buy_bundle_explorer");
    Play("until popup Popup_PurchasedCoin\ncheck text Bonus\nexpect gold 2400\nexpect booster_amount_long_aim 3\n"
         "expect total_purchases_cost 8");
    const std::string events = Play("events").Dump();
    for (const char* piece : {"buy_coin", "iap_shop", "extend_aim"})
        EXPECT_NE(events.find(piece), std::string::npos) << piece;

    Play("click continue");
    ScrollToEnd();
    // The last click on more leaves the list unfolded when the shop closes. The See More after
    // reopening thus shows that each visit starts folded.
    Play("check text See Less\nclick more\nwait 1\ncheck text See More\nclick more\nclick close");
    OpenShop();
    Play("check text See More\ncheck no button buy_coins_large\ncheck-log");
    EXPECT_EQ(Products(), "_bundle_explorer_coins_small_coins_medium_bundle_picnic_coins_large_coins_huge"
                          "_bundle_forest_remove_ads");
}

// A save can hold a balance below 0 that no grant or purchase of the game's would leave: it reads as none.
TEST_F(Shop, StoredGoldBelow0ReadsAs0AndAPackOf250ThenLeaves250) {
    // The pack counts from 0: a gold of 245 would mean that the stored -5 had been added in.
    Launch(3, "set gold -5");
    OpenShop();
    EXPECT_EQ(Node::Root().GetInChildren<GUIShopPopup>()->totalGoldAmount->GetText(), "0");
    Play("check no text -5\nclick buy_coins_small\nuntil popup Popup_PurchasedCoin\nexpect gold 250\nclick continue");
    EXPECT_EQ(Node::Root().GetInChildren<GUIShopPopup>()->totalGoldAmount->GetText(), "250");
}

TEST_F(Shop, SeeMoreWaitsWhileTheListUnfoldsOrFolds) {
    Launch(3);
    OpenShop();
    Play("tap more\ncheck no button more\ncheck text See Less");
    // The label is certain to be found while the script cannot press the button, so the button is
    // reached through the label's parents.
    const Button& more = *Node::Root().GetInChildren<GUIShopPopup>()->seeMoreLessText->GetNode().GetInParent<Button>();
    driver->RunUntil([&] { return Kit::IsReady(more); }, "the unfolding");
    // These are the drags of ScrollToEnd, which cannot be called here because its click on more
    // would fold the list again.
    Play("drag 300 1000 300 200 0.3\nwait 1\ndrag 300 1000 300 200 0.3\nwait 2");
    Play("tap more\ncheck no button more\nuntil button more\nwait 1\ncheck text See More");
}

TEST_F(Shop, TheWelcomeBundleGoesOnceItIsTaken) {
    Launch(3);
    OpenShop();
    ScrollToEnd();
    // The shop is not reopened in between, so the card has to leave the list that is already on
    // screen.
    Play("click buy_bundle_welcome\nclick continue\nuntil button buy_remove_ads\nexpect gold 600\n"
         "check no button buy_bundle_welcome");
}

TEST_F(Shop, TheLargestAmountsShareOutTheIconsAndACardWithoutAPriceCannotBeTaken) {
    Json items = Json::Array();
    // The size is read before the item is added, so the ordinals run from 0 to 4 and the cards
    // keep the order of the amounts.
    for (const int amount : {100, 3000, 500, 9000, 1200})
        items.Add(Json::Parse(
            fmt::format(R"({{"ordinal_number":{},"product_id":"unlisted","items":[{{"type":"coin","number":{}}}]}})",
                        items.Items().size(), amount)));
    Substitute("remote/IAPShopConfig.json", Json::Object().Set("iap_config", items).Dump());
    Launch(3);
    OpenShop();

    // Four icons are shared out from the top: 9000 gets 3, 3000 gets 2 and 1200 gets 1. Both 500
    // and 100 are left with 0.
    const int ranks[] = {0, 2, 0, 3, 1};
    for (std::size_t i = 0; i < std::size(ranks); ++i)
        EXPECT_TRUE(Cards().at(i)->coinRewardItem->image->GetSprite() ==
                    Sprite::Load(fmt::format("economy/gold_{}", ranks[i])))
            << i;
    Play("check no button buy_unlisted");
}

// The bonus's caption lies clear of the button below, also where a single reward is the prize instead of a row.
TEST_F(Shop, TheThankYouPopupKeepsTheBonusCaptionClearOfItsButton) {
    for (const char* bonusOnly : {"", R"({"iap_config":[{"ordinal_number":0,"product_id":"bundle_explorer","money":8,)"
                                      R"("items":[{"type":"rainbow","number":2}],)"
                                      R"("bonus":[{"type":"coin","number":50}]}]})"}) {
        SCOPED_TRACE(bonusOnly);
        if (*bonusOnly)
            Substitute("remote/IAPShopConfig.json", bonusOnly);
        Launch(3);
        OpenShop();
        Play("click buy_bundle_explorer\nuntil popup Popup_PurchasedCoin\ncheck text Bonus");
        const Node& popup = *Node::FindByName(Const::POPUP_PURCHASED_COIN);
        // Both stay empty if their node is not found or not drawn. The assertion below then fails,
        // so a popup without a caption cannot pass as one without an overlap.
        std::optional<Rect> caption, button;
        for (const Ref<GUIRewardedItem>& item : popup.GetAllInChildren<GUIRewardedItem>())
            if (item->messageText && item->messageText->GetText() == "Bonus")
                caption = DrawnBounds(item->messageText->GetNode());
        for (const Ref<Button>& each : popup.GetAllInChildren<Button>())
            if (each->GetNode().Name() == "continue")
                button = DrawnBounds(each->GetNode());
        ASSERT_TRUE(caption && button);
        EXPECT_FALSE(caption->Overlaps(*button));
    }
}

TEST_F(Shop, RemovingAdsShowsNoEarlierCoinsAndTakesItsCardAway) {
    Launch(3);
    OpenShop();
    // These 250 coins are the earlier reward that the popup for the removed ads must not show
    // again.
    Play("click buy_coins_small\nclick continue");
    ScrollToEnd();
    Play("click buy_remove_ads\nuntil popup Popup_PurchasedCoin\nexpect PLAYER_REMOVED_ADS 1\nexpect gold 250");
    EXPECT_FALSE(Node::FindByName(Const::POPUP_PURCHASED_COIN)->GetInChildren<GUIRewardedItem>());
    Play("click continue\nuntil popup IAP Shop Popup\ncheck no button buy_remove_ads");
}

TEST_F(Shop, TheBankAndTheTreeAreTakenOnceEach) {
    Launch(kTreeLevel);
    CloseAll();
    FillBank(120);
    // 259200 seconds are three days, enough to end the tree's trial, so that the shop has a
    // renewal to sell.
    Play("clock +259200\nmap\nwait 3");
    CloseAll();
    OpenShop();

    Play("check text 120/900\nclick buy_piggy_bank\nclick open\nuntil text You got 120 coins!\n"
         "until popup IAP Shop Popup\nexpect gold 120\ncheck text 0/900\ncheck no button buy_piggy_bank");
    Play("click more\nwait 2");
    DoubleTap("buy_money_tree");
    Play("wait 1\ncheck no button buy_money_tree\nexpect total_purchases_cost 6\nclick close\nuntil text Harvest");
}

TEST_F(Shop, BoostersTakenInALevelShowOnItsBarAtOnce) {
    Launch(3, "set save_has_shows_more_moves_before 1");
    Play("level 20\nclick play\nuntil aiming");
    // Opened from code over the running level, so the bar has to take up the new boosters without
    // the level being started again.
    GUIShopPopup::Open({});
    Play("click buy_bundle_explorer\nclick continue\nclick close\nuntil button booster_1");
    EXPECT_EQ(driver->FindButton("booster_1")->label, "5");
}

class OfferPopups : public EconomyTest {
protected:
    // Runs before the test's body, so the offer script is in place at every Launch.
    OfferPopups() { UseShipped("IAPScriptConfig"); }

    // Where Flumo is drawn, in the world.
    static std::optional<Rect> DrawnFlumo() {
        const Ref<LevelSelectButtonSpawner> spawner = MapController::instance()->LevelSpawner();
        return DrawnBounds(spawner->avatar->GetInChildren<Skeleton>()->GetNode());
    }
};

TEST_F(OfferPopups, ASaleCountsDownOnTheMapUntilItIsTaken) {
    Launch(21);
    // The sale lasts two days, and a moment of it has already passed when the text is read.
    Play("until popup Popup_SpecialSaleOff\ncheck text 1D 23h:59m\ncheck text +1000");
    CloseAll();
    Play("click sale_off_1");
    DoubleTap("buy");
    // The restart shows that the taken sale is remembered in the save and not just hidden for this
    // run.
    Play("until button shop\nexpect gold 1000\nexpect booster_amount_rainbow 3\nexpect total_purchases_cost 2\n"
         "check no button sale_off_1\nrestart\nmap\nwait 2\ncheck no text Starter Pack");
}

TEST_F(OfferPopups, TheLockedTreeIsOfferedInAFourWinSittingAndAgainOnlyAfterADayAway) {
    // The trial is over, and the bank waits full.
    Launch(kTreeLevel, R"(set save_has_shows_more_moves_before 1
set save_activating_money_tree "{\"trailModeProgress\":3,\"payModeProgress\":0,\"startTime\":1799056800,\"unlockedPayMode\":false,\"endedTrialMode\":true,\"package\":{\"refId\":1,\"id\":[\"lt_2_0\"]}}")");
    CloseAll();
    FillBank(900);
    // Without a locked tree no renewal would be due, and the checks for absent popups would prove
    // nothing.
    ASSERT_EQ(RemoteConfigManager::Instance().MoneyTree().GetState(), MoneyTree_State::LOCKED);

    // More than a popup's name: pasted after "until popup", it goes on as script lines that close
    // the first popup and wait for the second.
    const std::string_view renewal = "Popup_GotNewMoneyTree\nclick close\nuntil popup Popup_RenewMoneyTree";
    // Each entry stands for one win and what must follow it on the map. With an empty entry
    // neither the tree's reminder nor the bank's popup may appear.
    const auto sitting = [&](std::initializer_list<std::string_view> offers) {
        for (const std::string_view offer : offers) {
            Play("level 2\nbot\nuntil button next\nmap\nwait 3");
            if (offer.empty())
                Play("check no popup Popup_GotNewMoneyTree\ncheck no popup Popup_PiggyBank");
            else
                Play(fmt::format("until popup {}", offer));
            CloseAll();
        }
    };
    const auto comeBackAfter = [&](int hours) {
        Play(fmt::format("clock +{}\nrestart\nmap\nwait 3", hours * 3600));
        CloseAll();
    };

    // The third win brings the tree's reminder and the fourth the bank's popup, so the two do not
    // meet after the same win.
    sitting({"", "", renewal, "Popup_PiggyBank"});
    // Declined: the same evening only the bank asks again.
    comeBackAfter(8);
    sitting({"", "", "", "Popup_PiggyBank"});
    comeBackAfter(10);
    // Now 18 hours have passed since the reminder, but in two breaks that are each shorter than a
    // day. Three wins are enough, as the reminder came with the third.
    sitting({"", "", ""});
    // A day away brings the reminder back, once in that sitting.
    comeBackAfter(30);
    sitting({"", "", renewal});
}

TEST_F(OfferPopups, FourOffersLeaveFlumoInViewOnALevelAtTheLeftEdge) {
    struct Screen {
        Vec2 size;
        bool givesWay;
    };
    // Only 720x1280 has neither the height of the second screen nor the width of the third, so
    // only there does the column have to change its shape.
    for (const auto& [size, givesWay] : {Screen{{720, 1280}, true}, {{720, 1600}, false}, {{960, 1280}, false}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Launch(60, "", {.screenSize = size});
        CloseAll();
        Play("wait 1");
        const Ref<Node> column = MapGUIManager::instance()->offerColumn;
        std::vector<Ref<Node>> icons = column->Children();
        // Offers that are not running keep a hidden slot in the column, which must not count among
        // the four.
        std::erase_if(icons, [](const Ref<Node>& icon) { return !icon->IsActive(); });
        ASSERT_EQ(icons.size(), 4u);

        const std::optional<Rect> flumo = DrawnFlumo();
        ASSERT_TRUE(flumo);
        // Guards the checks below: with Flumo elsewhere the icons would miss him without making
        // any room.
        EXPECT_LT(flumo->Center().x, 0) << "the level lies left of the middle";
        for (const Ref<Node>& icon : icons)
            EXPECT_FALSE(icon->WorldRect().Overlaps(*flumo)) << icon->Children().front()->Name();
        // The column can give way by shrinking or by folding into more columns; either one counts.
        const bool reshaped = column->LocalScale().x < 1 || column->Get<Engine::GridLayout>()->Columns() > 1;
        EXPECT_EQ(reshaped, givesWay);
    }
}

// Beside Flumo on a short screen the four offers stand in two columns. A sale's slide would take it over its
// neighbour, unless it stands at the screen's edge.
TEST_F(OfferPopups, InAFoldedColumnOnlyTheSaleAtTheEdgeSlides) {
    Launch(60);
    CloseAll();
    const Ref<Node> column = MapGUIManager::instance()->offerColumn;
    ASSERT_EQ(column->Get<Engine::GridLayout>()->Columns(), 2);
    // Long enough for a sale to slide away, as in the test of the single icon below.
    Play("wait 12");
    std::vector<Ref<Node>> slots = column->Children();
    std::erase_if(slots, [](const Ref<Node>& slot) { return !slot->IsActive(); });
    int slid = 0;
    for (const Ref<GUISaleOffIcon>& icon : column->GetAllInChildren<GUISaleOffIcon>()) {
        // Counts a sale only if it has arrived exactly at its hidden position.
        slid += icon->container->AnchoredPosition().x == icon->hidedPosX;
        // The sale's own slot is left out, since a container at rest lies on it. A slid one may
        // not touch the other three either.
        for (const Ref<Node>& slot : slots)
            EXPECT_TRUE(slot == icon->GetNode() || !icon->container->WorldRect().Overlaps(slot->WorldRect()))
                << slot->Name();
    }
    // Without this count the test would also pass if no sale moved at all.
    EXPECT_EQ(slid, 1);
}

TEST_F(OfferPopups, TheSaleIconSlidesAwayAndBackAndStopsOnItsLastSecond) {
    Launch(21);
    CloseAll();
    const Ref<GUISaleOffIcon> icon = Node::FindComponent<GUISaleOffIcon>();
    Play("wait 12");
    EXPECT_EQ(icon->container->AnchoredPosition().x, icon->hidedPosX);
    // Once the player has seen it in its place, a popup over the map holds up none of its coming and going.
    Play("click shop\nuntil popup \"IAP Shop Popup\"\nwait 31");
    EXPECT_EQ(icon->container->AnchoredPosition().x, icon->shownPosX);
    // 172800 seconds are the two days of the sale. The countdown has to stand at zero instead of
    // running on below it.
    Play("dismiss\nclock +172800\nwait 2\ncheck text 00h:00m:00s");
}

TEST_F(OfferPopups, EachTakeReportsItsOwnParameters) {
    // Joins the parameters of the iap events as "key=value " in the order in which they were
    // reported, so a changed order fails the patterns too.
    const auto reported = [&] {
        Play("until button shop");
        std::string text;
        for (const Json& event : Play("events")["events"].Items())
            if (event["name"].AsString() == "iap")
                for (const Json& pair : event["params"].Items())
                    text += fmt::format("{}={} ", pair[0].AsString(), pair[1].AsString());
        return text;
    };
    Launch(21);
    Play("until popup Popup_SpecialSaleOff\nclick buy");
    // The pattern has to match the whole text: a second event from the same take would make it too
    // long.
    EXPECT_THAT(reported(),
                testing::MatchesRegex("level=[0-9]+ type=sale_off_1 product_id=offer_starter price=2 "
                                      "day_back=0 time_sleep=0 user_type=-?[0-9]+ screen=special_offer_popup "
                                      "mode=[a-z]+ coin=1000 fire=3 firecracker=3 rainbow=3 "));
    CloseAll();
    // The level is set to a known number here, so that the report must name 7 and not the level of
    // the launch.
    Play("set current_lvl 7\nclick menu\nwait 1\nclick remove_ads\nclick buy");
    EXPECT_THAT(reported(), testing::MatchesRegex("level=7 type=remove_ad product_id=remove_ads number=0 price=3 "
                                                  "day_back=0 time_sleep=0 user_type=-?[0-9]+ "));
    // The credits button proves that the menu is open, without which the missing remove_ads would
    // say nothing.
    Play("click menu\nwait 1\ncheck button credits\ncheck no button remove_ads");
}

TEST_F(OfferPopups, AScriptWithoutAPackShowsNeitherPopupNorIcon) {
    Substitute("remote/IAPPacksConfig.json", "{}");
    Launch(21);
    CloseAll();
    // The click on buy has no pack behind it, so after a second the key for removed ads is still
    // unset.
    Play("check no button sale_off_1\nclick no_ads\nclick buy\nwait 1\nexpect PLAYER_REMOVED_ADS null");
}

TEST_F(OfferPopups, RemovedAdsStayAwayAfterARestartButVideosRemain) {
    Launch(3);
    Play("ads fill\nrestart\nmap\nuntil button banner\nwait 5");
    const auto loaded = [](const char* placement) {
        return AdsManager_All::Instance()->IsAdsLoadedByScreen(placement);
    };
    // Stores level 40, asks for the ad of the win screen and tells by the focus whether one came
    // up. An ad that did show stays open, so the caller has to close it.
    const auto showsInterstitial = [&] {
        PlayerPrefUtils::SetInt(PlayerPrefConsts::PREFS_CURRENT_LEVEL, 40);
        AdsManager_All::Instance()->ShowAdsByScreen(AdsConsts::SCREEN_WIN);
        Play("wait 0.5");
        return Platform::GetAds().HoldsFocus();
    };
    // Shown once before the purchase, so that its absence afterwards is due to the purchase and
    // not to an ad that was never ready.
    ASSERT_TRUE(showsInterstitial());
    Play("click close\nclick no_ads");
    DoubleTap("buy");
    Play("until button shop\nexpect total_purchases_cost 3");

    // Checked in the same run and again after a restart, each time with a minute in which a banner
    // could come back.
    for (const char* visit : {"wait 60", "restart\nmap\nwait 60"}) {
        Play(visit);
        Play("check no button banner\ncheck no button no_ads");
        EXPECT_FALSE(showsInterstitial());
        EXPECT_TRUE(loaded("double_reward_daily_gift"));
    }
}

} // namespace
