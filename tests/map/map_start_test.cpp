/*
 * Plays the first moments on the map through driver scripts and checks the pop-ups, gifts, levels
 * and scenes that the player then meets. A case first puts its remote configuration in place, then
 * launches a game, then sets saved values or taps buttons and waits for a scene, a text or a
 * pop-up. The cases that begin after a win share one helper, which leaves behind what a won level
 * would and loads the map again. Static game state is set before the map loads, since the map acts
 * on it as it opens.
 */
#include "map/map_test.h"

#include "core/persistence/data_manager.h"
#include "engine/render/cover.h"
#include "engine/render/software_backend.h"
#include "engine/scene/scenes.h"
#include "map/dotted_version.h"
#include "map/hud/back_to_home.h"
#include "map/hud/target_screen.h"
#include "map/map_controller.h"
#include "platform/build_settings.h"

namespace {

// As text "1.10" would sort before "1.9", so the parts are compared as numbers. A missing part
// counts as zero, which makes "1.2" equal to "1.2.0", and a suffix such as "-beta" does not stop
// the 3 before it from counting.
TEST(DottedVersion, ComparesNumberByNumber) {
    EXPECT_TRUE(CompareVersions("1.9", "1.10") < 0);
    EXPECT_TRUE(CompareVersions("2.0", "1.99.9") > 0);
    EXPECT_TRUE(CompareVersions("1.2", "1.2.0") == 0);
    EXPECT_TRUE(CompareVersions("1.2", "1.3-beta") < 0);
    EXPECT_TRUE(CompareVersions("1.0.0", "") > 0);
}

class MapStart : public MapTest {
protected:
    // Replaces the whole file, so the version is all that it holds. A game that already runs needs
    // a restart to act on it.
    void SetLatestVersion(const std::string& version) {
        Substitute("remote/UpdateConfig.json",
                   Json::Object().Set("update", Json::Object().Set("lastest_version", version)).Dump());
    }

    // Runs until the cover has lifted; the avatar is then about to walk on.
    void ReturnFromWinning(int level) {
        // The level, the next action and the target screen must be in place before the map loads.
        DataManager::SetLastPlayedLevel(level);
        DataManager::SetNextAction(DataManager::Action::NEXT);
        GlobalUIManager::Instance().ShowTargetScreen();
        Engine::Scenes::Load("Map");
        Play("until scene Map");
    }
};

TEST_F(MapStart, OffersAnUpdateOncePerRunAndThanksForOne) {
    SetLatestVersion("99.0");
    Launch(8);
    // The second opening of the map in the same run must leave the queue empty.
    Play("until popup Popup_Update\ntap close\nwait 1\nmap\nwait 1");
    EXPECT_EQ(Popups().ScreenQueueCount(), 0);

    // With the running version as the latest there is nothing to offer. The flag set to 1 tells
    // the restarted game that an update was awaited, and the thanks must clear it to 0.
    SetLatestVersion(Platform::ApplicationVersion());
    Play("set save_waiting_for_updating_version 1\nrestart\nmap\nuntil popup Popup_UpdateVersionRewards");
    Play("expect save_waiting_for_updating_version 0");
}

TEST_F(MapStart, TheFirstWinBringsTheFirstGiftForwardEvenIfADateIsUnreadable) {
    // The fixture has emptied this file, and without the shipped one there would be no daily gift
    // to bring forward.
    Substitute("remote/DailyRewardedConfig.json", ReadShipped("remote/DailyRewardedConfig.json"));
    // The second date cannot be parsed, yet both rounds must end alike.
    for (const char* lastGift : {"2027-01-04T09:00:00", "soon"}) {
        Launch(8, fmt::format(R"(set save_first_time_open "2027-01-04T08:00:00"
            set SAVE_FIRST_TIME_WIN_LEVEL01_RECEIVE_GIFT 1
            set DAILY_FIRST_DAY "2027-01-04T09:00:00"
            set DAILY_LAST_RECEIVED_DAY "{}")",
                              lastGift));
        Play("expect SAVE_FIRST_TIME_WIN_LEVEL01_RECEIVE_GIFT 2\nuntil text Day 1/7");
        // The first day moves back from 4 to 3 January, so the first gift is due at once.
        EXPECT_THAT(PlayerPrefUtils::GetString("DAILY_FIRST_DAY"), testing::StartsWith("2027-01-03"));
    }
}

TEST_F(MapStart, ALevelPickedWhileTheAvatarWalksIsTheOnePlayed) {
    Launch(10);
    ReturnFromWinning(10);
    // The tap lands during the walk, and the wait lets the walk end, which must not replace the
    // chosen level 9.
    Play("tap level_9\nwait 2\ncheck text Level 9\ntap play\nexpect current_lvl 9");
}

TEST_F(MapStart, TheMostUrgentOfferIsMadeButNotToAPlayerWhoIsLeaving) {
    Json scripts = Json::Array();
    // The three offers share one trigger, so their priority has to decide between them.
    for (const auto& [name, priority] : {std::pair{"remove_ad", 2}, {"sale_off_2", 3}, {"sale_off_1", 2}})
        scripts.Add(Json::Parse(R"({"state": 1, "duration": 1000, "ref_id": 1,
                        "action_trigger": [{"key": "level_start", "operator": ">=", "value": 20}]})")
                        .Set("name", name)
                        .Set("priority", priority));
    Substitute("remote/IAPScriptConfig.json", Json::Object().Set("iap_event_config", scripts).Dump());
    Launch(10);
    // Level 30 meets the trigger, which asks for 20 or more.
    Play("set SAVE_HIGHEST_LEVEL 30\nrestart\nuntil button pause");
    ReturnFromWinning(30);
    // The player leaves before the offer has come up, so it must wait for the next visit to the
    // map.
    Play("wait 0.7");
    LeaveMapForHome();
    Play("until scene Home\nmap\nuntil popup Popup_SpecialSaleOff\ncheck text Starter Pack");
}

TEST_F(MapStart, AnEventMapDoesNotInheritTheLevelPlayedLast) {
    Launch(10);
    // Without a level set here, the last check would pass even if the event map cleared nothing.
    DataManager::SetLastPlayedLevel(10);
    MapController::instance()->OpenDungeonClimbTree();
    driver->RunUntil([] { return Engine::Scenes::ActiveName() == "Dungeon"; }, "the event map");
    EXPECT_EQ(DataManager::SelectedLevelMode(), LevelMode::CLIMB_TREE);
    EXPECT_EQ(DataManager::LastPlayedLevel(), DataManager::kNoLevel);
}

TEST_F(MapStart, TappingPlayOrBackOverAndOverStillArrives) {
    Launch(8, "set SAVE_FIRST_TIME_CLICK_PLAY 1");
    // The place is looked up once, because the button may be gone after the first tap while the
    // other eleven still land there.
    const auto hammer = [&](const std::string& button) {
        Play("until button " + button);
        const Vec2 place = driver->FindButton(button)->position;
        for (int i = 0; i < 12; ++i)
            driver->Tap(place);
    };
    Play("wait 1\ntap pause\nwait 1");
    hammer("back");
    Play("until scene Home");
    hammer("play");
    Play("until scene Map\nclick level_8\nuntil popup Popup_LevelSelect\nevents");
    hammer("play");
    Play("until scene GamePlay\nexpect current_lvl 8");
    // Each comparison adds 1 for a start_level event, so twelve taps must have started the level
    // once.
    int starts = 0;
    for (const Json& event : Play("events")["events"].Items())
        starts += event["name"].AsString() == "start_level";
    EXPECT_EQ(starts, 1);
}

// The target screen's art is opaque by its word, and on every shape of screen it must also span the frame: only then
// does it hide the map, whose pages are then made ready behind it while it holds.
TEST_F(MapStart, TheTargetScreenHidesTheMapOnEveryShapeOfScreen) {
    // Width to height is 9:16, then narrower at about 0.46, then wider at 3:4, so art fitted to
    // one side alone would leave a gap on one of them.
    for (const Engine::Vec2& size : {Engine::Vec2(720, 1280), Engine::Vec2(720, 1560), Engine::Vec2(768, 1024)}) {
        SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
        Launch(8, "", {.screenSize = size});
        GlobalUIManager::Instance().ShowTargetScreen();
        Play("wait 0.1");
        Engine::Renderer renderer;
        // The frame has the size of the screen under test, since the cover is judged against the
        // frame that it is drawn into.
        Engine::SoftwareBackend backend(static_cast<int>(size.x), static_cast<int>(size.y));
        renderer.BeginScene(Node::Root(), backend);
        EXPECT_GT(GlobalUIManager::Instance().targetScreen->container->Get<Engine::Cover>()->Waiting(), 0u);
    }
}

} // namespace
