/*
 * Plays the game through a scripted driver and checks the UI that its scenes share: the transition
 * cover, the pause menu, popups, the return from the background and the offline icon. The fixture
 * waits for the home scene, then each test mixes script lines, which tap and wait as a player
 * would, with direct calls on the manager behind UI(). A button that the driver finds stands for a
 * screen that takes input, so many checks ask only whether play or pause is there. Direct calls
 * act between the driver's steps, so their order relative to the script matters.
 */
#include "core/audio/sound_manager.h"
#include "core/const.h"
#include "core/persistence/data_manager.h"
#include "core/remote_config/records/app_configures.h"
#include "core/remote_config/remote_config_manager.h"
#include "economy/rewards/rewards.h"
#include "engine/scene/scenes.h"
#include "playtest/driver.h"
#include "support/drawn_bounds.h"
#include "ui/global/global_ui_manager.h"
#include "ui/global/internet_checker.h"
#include "ui/global/pause_menu.h"
#include "ui/kit/kit.h"
#include "ui/popups/gui_no_connection_popup.h"
#include "ui/popups/gui_update_popup.h"
#include "ui/popups/gui_update_rewards_popup.h"
#include "ui/popups/rating_gui.h"

#include <gmock/gmock.h>

namespace {

class GlobalUITest : public testing::Test {
protected:
    // The driver is a member, so it exists before this body runs. Tests begin once pause can be
    // pressed and another half second has passed.
    GlobalUITest() { driver.RunScript("until button pause\nwait 0.5"); }

    static GlobalUIManager& UI() { return GlobalUIManager::Instance(); }
    static Action LoadHome() {
        return [] { Engine::Scenes::Load("Home"); };
    }
    // For the popups that the home scene lacks.
    template <class T>
    T& Open() {
        T& popup = T::Build(UI().PopupManager()->GetNode());
        // AddScreen must come first, because AddPopup finds the popup by its name.
        UI().PopupManager()->AddScreen(popup);
        UI().PopupManager()->AddPopup(popup.GetNode().Name());
        driver.Run("until popup " + popup.GetNode().Name());
        return popup;
    }
    // The waits let frames run both without focus and after it returns, so the return has been
    // handled before the caller goes on.
    void LeaveAndReturn() { driver.RunScript("focus off\nwait 0.1\nfocus on\nwait 0.2"); }

    Playtest::Driver driver;
};

TEST_F(GlobalUITest, TheCoverBlocksInputAndCallsBackForEverySceneChangeThatItAccepts) {
    int loads = 0;
    Engine::Scenes::OnLoaded().Connect(&UI(), [&](const std::string&) { ++loads; });

    // A result above zero means that the request was taken. The two requests below, made while the
    // cover closes and while it is closed, get 0, and their callbacks fail the test if they ever
    // run.
    EXPECT_GT(UI().ShowTransitionScreen(LoadHome()), 0);
    EXPECT_FALSE(driver.FindButton("play"));
    EXPECT_EQ(UI().ShowTransitionScreen([] { FAIL() << "while closing"; }), 0);
    driver.RunUntil([&] { return loads == 1; }, "the first load");

    EXPECT_EQ(UI().ShowTransitionScreen([] { FAIL() << "while closed"; }), 0);
    UI().HideTransitionScreen();
    driver.Wait(0.1);
    EXPECT_FALSE(driver.FindButton("play"));
    GUINoConnectionPopup::Open();
    // The cover is opening now, and a request in this phase is accepted, as the second load
    // proves. The popup queued just before has to stay in the queue.
    UI().ShowTransitionScreen(LoadHome());
    driver.Step();
    EXPECT_EQ(UI().PopupManager()->ScreenQueueCount(), 1) << "released before the cover began to close";

    driver.RunUntil([&] { return loads == 2; }, "the load that was asked for while the cover opened");
    driver.RunScript("until button pause\nwait 0.5\ntap pause\nwait 0.5\ntap credits\nuntil popup Popup Credit");
    EXPECT_EQ(loads, 2);
}

TEST_F(GlobalUITest, ASceneChangeLeavesNoOpenMenuOrPopupBehind) {
    driver.Run("tap pause");
    GUINoConnectionPopup::Open();
    driver.Wait(0.2);
    UI().ShowTargetScreen();
    Engine::Scenes::Load("Home");
    driver.Wait(0.1);
    UI().HideTargetScreen();
    driver.RunScript("until button pause\nwait 0.5\ncheck button play\ncheck no button music");

    // This popup was open when the scene changed. It must appear and close again, which shows that
    // nothing left over from the first opening holds it back.
    GUINoConnectionPopup::Open();
    driver.RunScript("until popup No Connection Popup\ntap ok\nuntil button play");
}

TEST_F(GlobalUITest, APopupAskedForWhileTheCoverClosesIsNeitherShownNorAFault) {
    UI().ShowTransitionScreen(LoadHome());
    GUINoConnectionPopup::Open([] { FAIL() << "it was shown"; });
    driver.Wait(0.3);
    EXPECT_FALSE(UI().PopupManager()->GetScreenByName(Const::POPUP_NO_CONNECTION).isVisible);
    driver.RunScript("until button play");
}

TEST_F(GlobalUITest, ThePauseMenuIgnoresHastyPressesAndShowsTheCurrentSettings) {
    PauseMenu& menu = *UI().pauseMenu;
    int backs = 0;
    // Dropping the handlers already connected leaves the counter as the only answer to a press on
    // back.
    menu.onPressedBack.Clear();
    menu.onPressedBack.Connect(&menu, [&] { ++backs; });

    // Switched before the menu opens, so the sprite checked below proves that opening reads the
    // current setting.
    SoundManager::Instance().SwitchMusic();
    // The menu button shows that it waits while the buttons fan out, and a press on it then changes nothing.
    const Engine::Vec2 pause = driver.FindButton("pause")->position;
    driver.RunScript("tap pause\ncheck no button pause");
    driver.Tap(pause);
    driver.RunScript("wait 0.5\ncheck button pause\ncheck no button play");
    EXPECT_EQ(menu.buttonImages[1]->GetSprite(), menu.musicOff);
    driver.RunScript("tap 360 800\nwait 0.5\ncheck button play\ntap pause\nwait 0.5");

    driver.Run("tap back");
    // A second press straight after the tap must not count, so backs stays at 1.
    menu.OnBackPressed();
    EXPECT_EQ(backs, 1);

    menu.SetCanUseMenu(false);
    driver.RunScript("wait 0.5\ncheck no button pause");
    driver.Tap(pause);
    driver.RunScript("wait 0.5\ncheck no button back");
    menu.SetCanUseMenu(true);
    driver.RunScript("tap pause\nwait 0.5\ncheck button back");
}

TEST_F(GlobalUITest, OnlyAReturnToAnIdleScreenIsWelcomed) {
    std::vector<bool> welcomes;
    int adsClosed = 0;
    UI().onWelcomePopupShowHide.Connect(&UI(), [&](bool showing) { welcomes.push_back(showing); });
    UI().onCloseFullScreenAds.Connect(&UI(), [&] { ++adsClosed; });

    DataManager::SetCurrentScreenType(ScreenType::IAP_NATIVE);
    LeaveAndReturn();
    EXPECT_EQ(DataManager::CurrentScreenType(), ScreenType::IAP_NATIVE);
    DataManager::SetCurrentScreenType(ScreenType::WATCH_VIDEO);
    LeaveAndReturn();
    // Of the two returns so far, from a purchase and from a video, just one reports a closed ad,
    // and neither shows a welcome.
    EXPECT_EQ(adsClosed, 1);
    EXPECT_THAT(welcomes, testing::IsEmpty());

    driver.Run("ads empty");
    // The test doesn't reset WATCH_VIDEO itself, so a welcome here also shows that the earlier
    // return left the screen idle. Two returns in a row must yield one popup, hence the single
    // true and false at the end.
    LeaveAndReturn();
    LeaveAndReturn();
    driver.RunScript("until popup ComeBack Popup\ntap continue\nuntil button play");
    UI().ShowTransitionScreen({});
    LeaveAndReturn();
    EXPECT_THAT(welcomes, testing::ElementsAre(true, false));
}

// It may lie on the leaves behind the title, drawn first, but on no letter.
TEST_F(GlobalUITest, TheOfflineIconStandsClearOfTheTitle) {
    driver.RunScript("until button play");
    const std::optional<Rect> badge = DrawnBounds(InternetChecker::instance()->GetNode());
    const std::vector<Rect> logo = DrawnQuads(*Node::FindByName("Logo"));
    ASSERT_TRUE(badge);
    // Piece 0 is the leaves, so the loop starts at 1. Requiring more than two pieces keeps it from
    // passing with next to nothing compared.
    ASSERT_GT(logo.size(), 2u);
    for (std::size_t piece = 1; piece < logo.size(); ++piece)
        EXPECT_FALSE(badge->Overlaps(logo[piece])) << piece;
}

TEST_F(GlobalUITest, TheOfflineIconRechecksForFiveSecondsAfterAReturn) {
    // Alpha above 0.1 means that the icon is lit in this frame. A single frame can fall in the
    // dark part of a blink, so callers that expect the icon try two frames.
    const auto blinks = [&] {
        driver.Step();
        return InternetChecker::instance()->GetNode().Get<Image>()->Alpha() > 0.1f;
    };
    driver.RunScript("ads empty\nnetwork off\nwait 3");
    // Three seconds offline light nothing, as no return has started the checks yet.
    EXPECT_FALSE(blinks());
    LeaveAndReturn();
    // The network is back about 2.7 seconds after the return, within the five, so the icon is
    // still lit at first and gone a second later.
    driver.RunScript("wait 2.5\nnetwork on\nwait 0.5");
    EXPECT_TRUE(blinks() || blinks());
    driver.Wait(1);
    EXPECT_FALSE(blinks());

    driver.Run("network off");
    LeaveAndReturn();
    // Here the network returns after more than six seconds, when the rechecks have ended, so the
    // icon goes on blinking.
    driver.RunScript("wait 6\nnetwork on\nwait 6");
    EXPECT_TRUE(blinks() || blinks());
}

TEST_F(GlobalUITest, UpdateRewardsArePaidOncePerQueueing) {
    RemoteConfigManager::Instance().UpdateVersion().rewards = {{"coin", 500}, {"fire", 2}};
    Open<GUIUpdatePopup>();
    driver.RunScript("tap update\nexpect save_waiting_for_updating_version 1\ntap close");

    const int coins = Rewards::Coins();
    Open<GUIUpdateRewardsPopup>();
    driver.RunScript("check text 500\ncheck text x2");
    // This popup covers the rewards and then gives way to them again. Being shown twice for one
    // queueing must still pay 500 once.
    GUINoConnectionPopup::Open();
    driver.RunScript("until button ok\ntap ok\nuntil button claim\ntap claim\nuntil button play");
    EXPECT_EQ(Rewards::Coins(), coins + 500);

    UI().PopupManager()->AddPopup(Const::POPUP_UPDATE_VERSION_REWARDS);
    driver.Run("until button claim");
    // Queued anew, the popup pays again, and the sum is there before claim is tapped.
    EXPECT_EQ(Rewards::Coins(), coins + 1000);
}

TEST_F(GlobalUITest, ARatingLightsItsStars) {
    const RatingGUI& rating = Open<RatingGUI>();
    // Names count from zero: star_4 lights all five, then star_2 leaves the first three lit and
    // turns the last two off.
    driver.RunScript("tap star_4\ntap star_2");
    std::string lit;
    for (const Ref<Node>& star : rating.starsTransform)
        lit += star->Child(0).IsActive() ? '*' : '.';
    EXPECT_EQ(lit, "***..");
}

} // namespace
