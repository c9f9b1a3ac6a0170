/*
 * Plays the ads manager through whole ad views, with simulated ads whose buttons are tapped by
 * name. The fixture opens a scene, creates the manager from its template and records what its two
 * signals report; Start then hands over the records and gives the first ads time to load. Tests
 * change the supply, the reachability or the level and check the recorded answers, the buttons on
 * screen and the time taken.
 */
#include "ads/ads_manager_all.h"

#include "ads/ads_configures.h"
#include "core/persistence/data_manager.h"
#include "core/persistence/player_pref_utils.h"
#include "core/remote_config/remote_config_manager.h"
#include "economy/rewards/rewards.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "platform/ads/ads.h"
#include "platform/analytics.h"
#include "platform/reachability.h"
#include "playtest/driver.h"

#include <gmock/gmock.h>

using Platform::AdSupply;
using Platform::GetAds;
using namespace testing;

namespace {

using Names = std::vector<std::string>;

class AdsTest : public Test {
protected:
    static constexpr float kLongerThanAVideo = 9;

    AdsTest() {
        Engine::Scenes::Register("Empty", [] {});
        Engine::Scenes::Load("Empty");
        Engine::Templates::Instantiate(AdsManager_All::kTemplatePath);
        ads = AdsManager_All::Instance();
        ads->onWatchVideoReward.Connect(ads.Get(), [this](bool watched) { results.push_back(watched); });
        ads->onClosedInterstitial.Connect(ads.Get(), [this] { ++closedInterstitials; });
    }

    // The records must be in place before Initialize. Three seconds are enough for a network that
    // answers, but not for one that stays silent for 30, so a load can still be running when this
    // returns.
    void Start(std::vector<RemoteAdsData> records) {
        RemoteConfigManager::Instance().AdsConfigures().configures = std::move(records);
        ads->Initialize();
        ads->ShowBanner();
        Wait(3);
    }

    void Wait(double seconds) { driver.Wait(seconds); }

    void Show(const std::string& placement) {
        ads->ShowAdsByScreen(placement);
        Wait(0.5f);
    }

    Names Buttons() const {
        Names names;
        for (const auto& button : driver.Buttons())
            names.push_back(button.name);
        return names;
    }

    // Leaves time for the next ad to load.
    void Tap(const std::string& name) {
        driver.Tap(name);
        Wait(3);
    }

    Playtest::Driver driver;
    Engine::Ref<AdsManager_All> ads;
    std::vector<bool> results;
    int closedInterstitials = 0;
};

// The networks are asked in order, and the whole list again for each loop; with 0 loops none is
// asked.
RemoteAdsData Video(Names networks, int loops = 1) {
    return {"rewarded", {}, {"out_of_move"}, std::move(networks), loops};
}

RemoteAdsData Interstitial(Names networks, std::vector<int> ignoreLevels = {}) {
    return {"interstitial", std::move(ignoreLevels), {"complete"}, std::move(networks), 1};
}

RemoteAdsData Banner(Names networks) {
    return {"banner", {}, {"bottom"}, std::move(networks), 1};
}

// The suites differ only in type, which lets each kind of ad run on its own list of networks.
class NetworkTest : public AdsTest, public WithParamInterface<const char*> {};
class VideoTest : public NetworkTest {};
class InterstitialTest : public NetworkTest {};
class BannerTest : public NetworkTest {};
INSTANTIATE_TEST_SUITE_P(Ads, VideoTest, Values("marvo", "kestro"));
INSTANTIATE_TEST_SUITE_P(Ads, InterstitialTest, Values("marvo", "fenwa", "kestro"));
INSTANTIATE_TEST_SUITE_P(Ads, BannerTest, Values("marvo", "fenwa"));

TEST_P(VideoTest, AWatchedVideoPaysOnceAndASkipAfterItIsReported) {
    PlayerPrefUtils::SetInt("current_lvl", 12);
    Start({Video({GetParam()})});

    Show("out_of_move");
    EXPECT_THAT(Buttons(), AllOf(Contains("skip"), Not(Contains("close"))));
    EXPECT_EQ(DataManager::CurrentScreenType(), ScreenType::WATCH_VIDEO);
    Wait(kLongerThanAVideo);
    Tap("close");
    Show("out_of_move");
    Tap("skip");

    EXPECT_THAT(results, ElementsAre(true, false));
    EXPECT_TRUE(ads->IsAdsLoadedByScreen("out_of_move"));
    const Platform::AnalyticsParameters expected{{"level", "12"},   {"screen", "out_of_move"}, {"network", GetParam()},
                                                 {"day_back", "0"}, {"time_sleep", "0"},       {"user_type", "-1"},
                                                 {"mode", "normal"}};
    EXPECT_THAT(Platform::GetAnalytics().DrainEvents(), ElementsAre(FieldsAre("watch_rewarded_video", expected)));
}

// The answer must not come from inside ShowAdsByScreen, so the results are still empty before the
// step. After it there is exactly one false, and three more seconds add no second one. The last
// case sets the supply back to Fill, so an ad can be loaded again at the end.
TEST_P(VideoTest, AVideoThatCannotBeShownAnswersFalseOnTheNextFrame) {
    Start({Video({GetParam()})});
    const std::pair<AdSupply, const char*> cases[] = {
        {AdSupply::Empty, "out_of_move"}, {AdSupply::Fail, "out_of_move"}, {AdSupply::Fill, "unlisted"}};
    for (const auto& [supply, placement] : cases) {
        results.clear();
        GetAds().SetSupply(supply);
        ads->ShowAdsByScreen(placement);
        EXPECT_THAT(results, IsEmpty());
        driver.Step();
        EXPECT_THAT(results, ElementsAre(false));
        Wait(3);
        EXPECT_THAT(results, ElementsAre(false));
    }
    EXPECT_TRUE(ads->IsAdsLoadedByScreen("out_of_move"));
}

// Neither repeat may add an answer of its own or replace the one that the running video owes:
// three requests, one true.
TEST_F(AdsTest, AskingAgainDuringAVideoDoesNotCostItsReward) {
    Start({Video({"marvo", "kestro"})});

    Show("out_of_move");
    Show("out_of_move");
    Show("unlisted");
    Wait(kLongerThanAVideo);
    Tap("close");

    EXPECT_THAT(results, ElementsAre(true));
}

TEST_P(InterstitialTest, AnotherIsLoadedAfterOneClosesOrFailsToShow) {
    Start({Interstitial({GetParam()})});

    Show("complete");
    EXPECT_EQ(DataManager::CurrentScreenType(), ScreenType::SHOW_INTERSTITIAL_ADS);
    EXPECT_FALSE(ads->IsAdsLoadedByScreen("complete"));
    Tap("close");
    EXPECT_EQ(closedInterstitials, 1);

    // A show that fails still counts as closed, so whoever waits for onClosedInterstitial goes on.
    // The count goes from 1 to 2 with no button on screen.
    GetAds().SetSupply(AdSupply::Fail);
    Show("complete");
    Wait(3);
    EXPECT_EQ(closedInterstitials, 2);
    EXPECT_THAT(Buttons(), IsEmpty());
    EXPECT_TRUE(ads->IsAdsLoadedByScreen("complete"));
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(AdsTest, AFullScreenAdHoldsFocusAndTimeEvenAcrossASceneLoad) {
    Start({Interstitial({"marvo"}), Banner({"marvo"})});
    Engine::Time::SetScale(0.5f);

    Show("complete");
    EXPECT_FALSE(Engine::World::Current().HasFocus());
    EXPECT_THAT(Buttons(), Not(Contains("banner")));
    Tap("close");
    EXPECT_EQ(Engine::Time::Scale(), 0.5f);
    Wait(3);

    // A scene load during the ad neither starts time again nor leaves the old 0.5 to be restored:
    // the close now ends at 1.
    Show("complete");
    Engine::Scenes::Load("Empty");
    Wait(1);
    EXPECT_EQ(Engine::Time::Scale(), 0);
    Tap("close");
    EXPECT_EQ(Engine::Time::Scale(), 1);
    EXPECT_TRUE(Engine::World::Current().HasFocus());
    EXPECT_THAT(Buttons(), ElementsAre("banner"));
}

TEST_P(BannerTest, RemovingAdsEndsBannersAndInterstitialsButNotVideos) {
    Start({Banner({GetParam()}), Interstitial({"marvo"}), Video({"marvo"})});
    Tap("banner");
    EXPECT_EQ(DataManager::CurrentScreenType(), ScreenType::CLICK_ADS);

    Rewards::Grant("noads", 1);
    ads->ShowBanner();
    Show("complete");
    Wait(3);

    EXPECT_THAT(Buttons(), IsEmpty());
    EXPECT_TRUE(ads->IsAdsLoadedByScreen("out_of_move"));
}

// At level 5 the first record steps aside, yet the second, which ignores no level, does not take
// over.
TEST_F(AdsTest, TheFirstRecordOfAPlacementServesItExceptAtItsIgnoredLevels) {
    Start({Interstitial({"marvo"}, {5}), Interstitial({"kestro"})});

    EXPECT_TRUE(ads->IsAdsLoadedByScreen("complete"));
    PlayerPrefUtils::SetInt("current_lvl", 5);
    EXPECT_FALSE(ads->IsAdsLoadedByScreen("complete"));
}

TEST_F(AdsTest, ALoadWalksTheNetworksWithinItsBudget) {
    struct Case {
        RemoteAdsData record;
        bool reachable;
        bool loaded;
        float seconds;
    };
    // A refusal is noticed at the next poll; a network that never answers is polled for 30 seconds.
    const Case cases[] = {
        {Video({"marvo"}, 0), true, false, 0},
        {Video({"marvo"}, 3), false, false, 3},
        {Video({"unknown", "marvo"}, 2), false, false, 62},
        {Video({"fenwa", "marvo"}), true, true, 31},
        {Video({"marvo"}), true, true, 0},
        {Video({"kestro", "fenwa"}), true, true, 1},
    };
    Start({});
    // One manager serves all the cases, so their order counts. Two loops over a silent network and
    // a refusing one take 2 * (30 + 1) = 62 seconds; marvo needs a second after fenwa's 30, and
    // none in the next case, where it has already loaded.
    for (const Case& test : cases) {
        RemoteConfigManager::Instance().AdsConfigures().configures = {test.record};
        Platform::GetReachability().SetReachable(test.reachable);
        const double start = Engine::Time::Now();
        std::optional<bool> loaded;

        ads->RequestAdsByPriority("rewarded", [&](bool result) { loaded = result; });
        // The limit of 100 seconds is above the longest case, 62, so a request that never answers
        // ends the loop instead of hanging it.
        while (!loaded && Engine::Time::Now() < start + 100)
            driver.Step();

        EXPECT_EQ(loaded, test.loaded);
        // Two frames of slack for each second; a case of 0 seconds has none, so it must answer
        // within the call.
        EXPECT_NEAR(Engine::Time::Now() - start, test.seconds, test.seconds * 2 * Engine::Time::Delta());
    }
}

TEST_F(AdsTest, ASecondRequestDuringALoadIsDropped) {
    Start({Video({"fenwa"})});
    const Engine::Log::Capture errors;
    const Engine::Log::Capture notes(Engine::Log::Level::Info);

    // The load that Start began is still waiting for fenwa, so this callback must never run, even
    // once the 30 seconds are over.
    ads->RequestAdsByPriority("rewarded", [](bool) { ADD_FAILURE(); });
    Wait(40);

    EXPECT_TRUE(notes.Contains("Requesting Video Reward!!!"));
    EXPECT_THAT(errors.Lines(), IsEmpty());
}

TEST_F(AdsTest, AListenerMayAskForTheNextVideo) {
    Start({Video({"marvo"})});
    // This counts on the fixture's listener, connected earlier, having pushed its result already,
    // so a size of 1 means the first answer. The condition keeps the true that follows from
    // opening another video.
    ads->onWatchVideoReward.Connect(ads.Get(), [this](bool) {
        if (results.size() == 1)
            ads->ShowAdsByScreen("out_of_move");
    });

    ads->ShowAdsByScreen("unlisted");
    Wait(kLongerThanAVideo);
    Tap("close");

    EXPECT_THAT(results, ElementsAre(false, true));
}

} // namespace
