/*
 * Runs the loading of remote texts from start to end against a server on the loopback, and checks
 * which source wins: the fetched text, the cached one in PlayerPrefUtils or the shipped one. A
 * typical test boots the services, seeds the cache, calls Initialize and steps frames until
 * loading has ended. The shared helper then checks in the captured log that loading ended once
 * only.
 */
#include "core/game_services_test.h"
#include "core/remote_config/remote_records.h"
#include "core/remote_config/remote_texts.h"
#include "core/remote_config/sorrel_remote_conf_manager.h"
#include "engine/json/json.h"
#include "platform/remote_config_client.h"
#include "platform/text_file.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

#include <thread>

using namespace testing;
using namespace std::chrono_literals;
using Engine::Json;
using Engine::Log::Capture;

namespace {

// The url goes in unescaped, so it must hold no quote or backslash. "cached" gives
// {"privacy_policy": {"url": "cached"}}.
std::string PolicyText(const std::string& url) {
    return R"({"privacy_policy": {"url": ")" + url + "\"}}";
}

// The text is a string member of the answer, not nested JSON, so a broken text still leaves a body
// that parses.
LoopbackServer::Answer Serving(const std::string& remoteKey, const std::string& text) {
    return {.body = Json::Object().Set(remoteKey, text).Dump()};
}

class RemoteConfigLoading : public GameServicesTest {
protected:
    void Connect(const std::string& url, bool waitForRemote = true) {
        Platform::ServiceOptions options = VirtualDevice();
        options.remoteUrl = url;
        options.waitForRemote = waitForRemote;
        Boot(options);
    }

    /// Lets the frames race the client's thread until the request has reached the server.
    void StepUntilFetching(const LoopbackServer& server) {
        // No game time passes in these rounds, so the wait uses up none of the ten-second
        // time-out. The sleep gives the client's thread real time, some five seconds in all.
        for (int i = 0; i < 5000 && server.RequestCount() == 0; ++i) {
            services->Tick(0);
            world->Step(0);
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_EQ(server.RequestCount(), 1);
    }

    /// Runs on well past the time-out, so that a second ending would show.
    void ExpectOneEndingWithEveryKeyFilled() {
        StepUntilInitialized();
        Step(700);
        // Counted over the whole test, since the capture starts with the fixture, so call this
        // helper before any second Initialize.
        EXPECT_THAT(log.Lines(), Contains(StartsWith("Products: ")).Times(1));
        EXPECT_THAT(log.Lines(), Contains(StartsWith("Activating Event: unlock_level")).Times(1));
        EXPECT_FALSE(log.Contains("Parse Error"));
        // Stops here if the table is empty, as the loop below would then pass without a check. A
        // new text needs this number raised.
        ASSERT_EQ(RemoteText::All().size(), 20u);
        for (const RemoteText& text : RemoteText::All())
            EXPECT_NE(PlayerPrefUtils::GetString(text.cacheKey), "") << text.cacheKey;
    }

    Capture log{Engine::Log::Level::Debug};
};

TEST_F(RemoteConfigLoading, WithoutAUrlServesTheShippedTextsInAFixedNumberOfFrames) {
    Config().Initialize();
    const int frames = StepUntilInitialized();
    ExpectOneEndingWithEveryKeyFilled();

    for (int run = 0; run < 5; ++run) {
        Boot(VirtualDevice());
        Config().Initialize();
        EXPECT_EQ(StepUntilInitialized(), frames);
    }
}

TEST_F(RemoteConfigLoading, WithoutNetworkKeepsTheCacheAndFillsTheRestOnceEvenIfTheCheckFailsToo) {
    Connect("ftp://example.org/config");
    PlayerPrefUtils::SetString(PlayerPrefConsts::RM_POLICY_CONFIG, PolicyText("cached"));
    Platform::GetReachability().SetReachable(false);
    Config().Initialize();

    ExpectOneEndingWithEveryKeyFilled();
    EXPECT_TRUE(log.Contains("Could not resolve all Sorrel dependencies"));
    EXPECT_EQ(Config().Policy().policyLink, "cached");
}

TEST_F(RemoteConfigLoading, AFailingServerFallsBackWithoutWaitingForTheTimeOut) {
    const LoopbackServer server({{.status = 500}});
    Connect(server.Url());
    Config().Initialize();

    // The time-out takes about 600 frames of a sixtieth of a second, so fewer than 60 shows that
    // the failure itself ended the wait.
    EXPECT_LT(StepUntilInitialized(), 60);
    ExpectOneEndingWithEveryKeyFilled();
    EXPECT_EQ(server.RequestCount(), 1);
}

TEST_F(RemoteConfigLoading, ASilentServerTimesOutAfterTenSecondsAndItsLateFailureIsIgnored) {
    // in_place hands nullopt to the server's constructor; without it the optional would just be
    // empty. The optional lets the test destroy the server midway.
    std::optional<LoopbackServer> server(std::in_place, std::nullopt);
    Connect(server->Url(), false);
    Config().Initialize();
    StepUntilFetching(*server);

    // 590 frames are about 9.8 seconds, so nothing may be filled in yet; the end must then come
    // within the next 60.
    Step(590);
    EXPECT_FALSE(PlayerPrefUtils::HasKey(PlayerPrefConsts::RM_ADS_CONFIG));
    EXPECT_LT(StepUntilInitialized(), 60);

    // Destroying the server breaks the open request. WaitForPending lets that failure arrive
    // before the helper's frames, which would show a second ending.
    server.reset();
    Platform::GetRemoteConfigClient().WaitForPending();
    ExpectOneEndingWithEveryKeyFilled();
}

TEST_F(RemoteConfigLoading, AGoodServerReplacesTheCacheAndWhatItLacksIsShipped) {
    const LoopbackServer server(Serving("privacy_policy", PolicyText("fresh")));
    Connect(server.Url());
    PlayerPrefUtils::SetString(PlayerPrefConsts::RM_POLICY_CONFIG, PolicyText("cached"));
    Config().Initialize();

    ExpectOneEndingWithEveryKeyFilled();
    EXPECT_EQ(Config().Policy().policyLink, "fresh");
    EXPECT_THAT(Config().RM_listProduct(), Not(IsEmpty()));
}

TEST_F(RemoteConfigLoading, ASuccessAfterTheTimeOutIsIgnored) {
    const LoopbackServer server(Serving("privacy_policy", PolicyText("late")));
    Connect(server.Url());
    Config().Initialize();
    Step();
    // The client answers only inside the services' tick, which these frames leave out.
    for (int second = 0; second < 11; ++second)
        world->Step(1);
    // Eleven seconds of world time are past the time-out and still no request is out, so the
    // answer can only come too late.
    ASSERT_EQ(server.RequestCount(), 0);

    ExpectOneEndingWithEveryKeyFilled();
    EXPECT_EQ(server.RequestCount(), 1);
    EXPECT_NE(Config().Policy().policyLink, "late");
}

TEST_F(RemoteConfigLoading, AnyOneGarbageTextIsLoggedWithItsKeyAndLoadingEnds) {
    for (const RemoteText& text : RemoteText::All()) {
        if (!text.parser)
            continue;
        SCOPED_TRACE(text.remoteKey);
        const LoopbackServer server(Serving(text.remoteKey, "{\"oops\": [1, <"));
        Connect(server.Url());
        // Starts after the boot and anew for each text, while the fixture's log would add up the
        // rounds.
        const Capture errors;
        Config().Initialize();
        StepUntilInitialized();

        EXPECT_THAT(errors.Lines(), Contains(StartsWith("Parse Error")).Times(1));
        EXPECT_TRUE(errors.Contains(fmt::format("Parse Error {} \n", text.cacheKey)));
    }
}

TEST_F(RemoteConfigLoading, TextsOfTheWrongShapeReadAsEmpty) {
    for (const std::string shape :
         {"7", "[[]]", R"([null, 1e300, "x", {}])", R"({"data": [3], "level_config": [{}]})"}) {
        Texts texts;
        // For the shape 7 and a key k this gives {"k": 7}, which is valid JSON, so only its shape
        // is wrong.
        for (const RemoteText& text : RemoteText::All())
            texts[text.cacheKey] = fmt::format(R"({{"{}": {}}})", text.remoteKey, shape);
        Initialize(texts);
        EXPECT_FALSE(log.Contains("Parse Error")) << shape;
        EXPECT_THAT(Config().EventConfigures().activeEvents, IsEmpty());
    }
}

TEST_F(RemoteConfigLoading, TheCachedTextsCanBecomeTheShippedOnes) {
    const TempFolder assets;
    PlayerPrefUtils::SetString(PlayerPrefConsts::RM_POLICY_CONFIG, PolicyText("new"));
    Config().SaveLocalConfigureFiles(assets.Path());
    Step(20);

    EXPECT_EQ(Platform::ReadTextFile(assets.Path() / "remote/PolicyConfigures.json"), PolicyText("new"));
    EXPECT_FALSE(std::filesystem::exists(assets.Path() / "remote/AdsConfig.json"));
}

TEST_F(RemoteConfigLoading, TheSecondaryReaderCopiesOnlyValuesThatAreNotEmpty) {
    const LoopbackServer server(Serving("daily_reward", "fetched"));
    Connect(server.Url());
    PlayerPrefUtils::SetString("daily_reward", "old");
    PlayerPrefUtils::SetString("level_reward", "old");
    const Engine::Ref<SorrelRemoteConfManager> first = Node::Create("first").Add<SorrelRemoteConfManager>();
    const Engine::Ref<SorrelRemoteConfManager> second = Node::Create("second").Add<SorrelRemoteConfManager>();
    Step(3);

    EXPECT_EQ(PlayerPrefUtils::GetString("daily_reward"), "fetched");
    EXPECT_EQ(PlayerPrefUtils::GetString("level_reward"), "old");
    EXPECT_TRUE(first);
    // Of the two readers the first one stays; the later one is gone after the steps, so its Ref is
    // false.
    EXPECT_FALSE(second);
}

TEST_F(RemoteConfigLoading, ASecondInitializationReplacesTheProductsAndTheirPrices) {
    const auto selling = [](int money) {
        return fmt::format(R"({{"product_id": [{{"id": "coins", "money": {}}}]}})", money);
    };
    Initialize({{PlayerPrefConsts::RM_PRODUCT_IDS_CONFIG, selling(5)}});

    PlayerPrefUtils::SetString(PlayerPrefConsts::RM_PRODUCT_IDS_CONFIG, selling(3));
    Platform::GetReachability().SetReachable(false);
    Config().Initialize();
    StepUntilInitialized();

    // One entry at 3: a load that appended would leave two, and one that kept known ids would
    // still say 5.
    EXPECT_THAT(Config().RM_listProduct(), ElementsAre(FieldsAre("coins", _, 3)));
}

} // namespace
