/*
 * Plays the daily gift on the map through the driver: popup, claim, bonus box, video and the saved
 * dates behind them. Most tests start with LaunchOnDay, which writes the dates of a running series
 * and restarts, then send script lines and compare coins, buttons or logged events. Dates must be
 * saved before the restart, since the new run works from them. The sums follow from the shipped
 * gifts: day 7 pays 30 coins and a bonus of 150, hence the 180 in several tests.
 */
#include "core/audio/sound_manager.h"
#include "economy/daily_gift/daily_gift_manager.h"
#include "economy/daily_gift/daily_rewards_gui_popup.h"
#include "economy/economy_test.h"
#include "economy/money_tree/money_tree_configures.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

#include <algorithm>

namespace {

class DailyGift : public EconomyTest {
protected:
    DailyGift() { UseShipped("DailyRewardedConfig"); }

    // A player on that day of the series, whose last gift came yesterday. The driver begins on 4 January.
    void LaunchOnDay(int day) {
        Launch(3);
        const auto now = *Platform::DateTime::Parse(Playtest::Options{}.now);
        // For day 7 this saves 28 December as the first date and 3 January as the last. The series
        // counts as unbroken because the last gift came yesterday.
        DailyGiftManager::Instance().SaveDateTimeAsFirst(now.AddDays(-day));
        DailyGiftManager::Instance().SaveDateTimeAsLast(now.AddDays(-1));
        Play("restart\nmap");
    }
};

TEST_F(DailyGift, SixtyDaysAcrossANewYearPayEachGiftBonusAndHarvestOnce) {
    // From day 1 to 15, and from 16 to 30, the gifts repeat in fives.
    constexpr int kEarlyCoins[] = {40, 30, 60, 30, 50};
    constexpr int kLateCoins[] = {70, 50, 90, 50, 80};
    // The bonus never goes back, so the second series has only the last one.
    const std::map<int, int> kBonusCoins{{7, 150}, {14, 200}, {21, 250}, {30, 400}, {60, 400}};
    constexpr int kRenewalDay = 18;

    Launch(kTreeLevel, "", {.now = "2026-12-08T22:00:00"});
    CloseAll();
    Play("restart\nmap");
    driver->SetFrameSeconds(0.1f);
    int expected = 0;
    for (int day = 1; day <= 60; ++day) {
        SCOPED_TRACE(day);
        // Late and early in turn, so that every other visit, New Year's too, comes within 24 hours of the last.
        Play(fmt::format("clock +{}\nmap", (day % 2 == 0 ? 12 : day == 1 ? 24 : 36) * 3600));
        DoubleTap("claim");
        Play("until button shop");
        // Counts from 0 and starts over after 30 days, so day 31 is 0 again and pays 40, while day
        // 16 is 15 and pays 70.
        const int dayOfSeries = (day - 1) % 30;
        expected += (dayOfSeries < 15 ? kEarlyCoins : kLateCoins)[dayOfSeries % 5];
        expected += kBonusCoins.contains(day) ? kBonusCoins.at(day) : 0;

        // The tree pays 60 on the first two days and 150 on the 14 days from the renewal, 18 to
        // 31. Between and after these it adds nothing to the sum.
        const bool isPaid = day >= kRenewalDay && day < kRenewalDay + 14;
        if (day < 3 || isPaid) {
            Play(day == kRenewalDay ? "click money_tree\nclick continue\nclick buy" : "click money_tree");
            DoubleTap("shake");
            expected += isPaid ? 150 : 60;
        }
        EXPECT_NE(RemoteConfigManager::Instance().MoneyTree().GetState(), MoneyTree_State::CAN_COLLECT);
        // Asking again on the same day must not yield another gift, just as the second tap of each
        // pair must not pay.
        EXPECT_FALSE(DailyGiftManager::Instance().UpdateDailyGift());
        // Checked daily against a running sum: 40 + 60 = 100 after day 1 and 190 after day 2. The
        // first wrong day ends the test, since all later sums would be off as well.
        ASSERT_EQ(Rewards::Coins(), expected);
    }
}

TEST_F(DailyGift, TheBonusBoxIsCollectedOnceThoughAnotherPopupInterruptsIt) {
    LaunchOnDay(7);
    Play("until text Day 7/7");
    DoubleTap("collect");
    // Forces another popup in right after the taps, while the collecting is under way. Coins and
    // boosters must still arrive, and once.
    GlobalUIManager::Instance().PopupManager()->AddPopup(Const::POPUP_NO_CONNECTION, PopupAction::FORCE);
    Play("click close\nuntil button shop\nexpect gold 180\nexpect booster_amount_area_exploding 2");
}

TEST_F(DailyGift, OnlyTheDaysAlreadyClaimedShowATick) {
    LaunchOnDay(3);
    Play("until button claim");
    // Writes one mark per day of the page, v for a tick. On day 3 the two days before it are
    // ticked, and claiming adds the third.
    const auto ticks = [] {
        std::string marks;
        for (const Ref<GUIDailyItem>& tag : Node::Root().GetAllInChildren<GUIDailyItem>(true))
            marks += tag->iconImage->GetSprite().Name() == "ui/check" ? 'v' : '.';
        return marks;
    };
    EXPECT_EQ(ticks(), "vv...");
    Play("click claim");
    EXPECT_EQ(ticks(), "vvv..");
}

TEST_F(DailyGift, TheBonusCollectButtonGrowsInFadedInItsToneAndAnswersOnceGrown) {
    LaunchOnDay(7);
    Play("until text Day 7/7");
    Ref<Button> collect;
    for (const Ref<Button>& button : Node::Root().GetAllInChildren<Button>(true))
        if (button->GetNode().Name() == "collect")
            collect = button;
    // Stops partway through the growing, when the button is visible but must not yet answer.
    driver->RunUntil([&] { return collect->GetNode().LocalScale().x > 0.5f; }, "the button's entrance");
    Play("check no button collect");
    // Green, as it will be: grey would say it is off.
    EXPECT_EQ(collect->GetNode().Get<Image>()->GetSprite().Name(), "ui/button_green");

    Play("until button collect");
    EXPECT_EQ(collect->GetNode().LocalScale(), Vec2(1, 1));
}

// The gift of 30 and the bonus of 150 are separate grants, yet the landing sound may play once for
// both.
TEST_F(DailyGift, ItsTwoGrantsOfCoinsClinkOnceOnTheCounterAndNotAtAllWithTheSoundOff) {
    for (const bool isSoundOn : {true, false}) {
        SCOPED_TRACE(isSoundOn);
        LaunchOnDay(7);
        if (!isSoundOn)
            SoundManager::Instance().SwitchSound();
        Play("until text Day 7/7");
        DoubleTap("collect");
        Play("until button shop\nexpect gold 180\nwait 2");
        EXPECT_EQ(std::ranges::count(Engine::PlayedClips(), "sounds/coins_landed"), isSoundOn ? 1 : 0);
    }
}

TEST_F(DailyGift, OnlyAWholeVideoDoublesIt) {
    // A skipped video leaves the single 30 coins and takes the video button away, while claiming
    // stays possible.
    LaunchOnDay(2);
    Play("click video\nclick skip\nwait 0.3\ncheck button claim\ncheck no button video\nclick claim\nexpect gold 30");
    // The next day is day 3 with 60 coins. Watched to its close, the video makes them 120, and 30
    // + 120 = 150.
    Play("wait 30\nclock +86400\nmap\nclick video\nclick close\nuntil text 120\nevents\nclick claim\nexpect gold 150");
    EXPECT_THAT(Play("events").Dump(),
                testing::HasSubstr(
                    R"("name":"daily_gift","params":[["day","3"],["number","120"],["item","coin"],["day_back",)"));
}

TEST_F(DailyGift, OneLeftUnclaimedIsPaidOnceAtTheNextStart) {
    LaunchOnDay(7);
    // The first restart pays the 180 that were left; the second must add nothing.
    Play("until text Day 7/7\nrestart\nmap\nexpect gold 180\nrestart\nmap\nwait 2\ncheck button shop\nexpect gold 180");
}

TEST_F(DailyGift, AMissedDayOrAnUnreadableDateStartsAgain) {
    LaunchOnDay(4);
    // Two days on, one has been missed: the 30 of day 4 stay, and day 1 adds 40 to make 70.
    Play("click claim\nclock +172800\nmap\nuntil text Day 1/7\nclick claim\nexpect gold 70");
    Play("set DAILY_LAST_RECEIVED_DAY \"garbage\"\nclock +86400\nmap\nwait 2\ncheck button shop");
    // The saved bonus day of 99 lies beyond the last bonus, so the goal shown is still day 30. The
    // key ends in a space, which the quotes preserve.
    Play("clock +86400\nset \"DAILY_BONUS_DAY \" 99\nmap\nuntil text Day 1/30");
}

TEST_F(DailyGift, APageWithMissingDaysGrantsNothingAndFreesTheMap) {
    Substitute("remote/DailyRewardedConfig.json",
               R"({"daily_gift":{"data":[{"day":"1,2","items":[{"type":"coin","number":40}]}]}})");
    LaunchOnDay(1);
    // The entry covers days 1 and 2 of a page of five. Gold is null rather than 0 because no
    // amount was ever saved.
    Play("wait 3\ncheck button shop\nexpect gold null");
    EXPECT_EQ(GlobalUIManager::Instance().PopupManager()->ScreenQueueCount(), 0);
}

} // namespace
