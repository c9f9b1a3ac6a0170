/*
 * Sends presses, drags and taps to the map and its side menu, and checks which of them move the
 * camera, select a level or change a page. The camera cases compare CameraY() with its value
 * before the gesture, at 100 pixels of finger travel to one unit of map. MapController's
 * SetCanMoveMap is the switch used to make the map miss part of a gesture or to hold it still
 * under the finger.
 */
#include "map/map_test.h"

#include "core/remote_config/remote_config_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_map.h"
#include "events/event_remote_configures.h"
#include "map/camera/draggable_map.h"
#include "map/map_controller.h"
#include "map/side_menu/gui_side_menu.h"
#include "map/side_menu/gui_side_menu_button.h"
#include "map/side_menu/gui_side_menu_events.h"
#include "platform/build_settings.h"
#include "platform/links.h"
#include "ui/kit/buttons.h"

namespace {

using MapInput = MapTest;

TEST_F(MapInput, TheMapKeepsPaceWithTheFingerAndGlidesOnlyAfterASwipe) {
    Launch(40);
    const float start = CameraY();
    Play("drag 700 400 700 700 2\nwait 1");
    EXPECT_NEAR(CameraY(), start + 3, 0.01f);

    // The finger alone would bring the map to start + 6, so a rest above start + 8 shows at least
    // two units of glide.
    Play("drag 700 400 700 700 0.3\nwait 3");
    const float rest = CameraY();
    EXPECT_GT(rest, start + 8);
    Play("wait 1");
    EXPECT_EQ(CameraY(), rest);

    Launch(6);
    // The swipe asks for more than the road has below level 7, so the camera must stop exactly at
    // its lower limit.
    Play("drag 700 1100 700 200 0.2\nwait 2");
    EXPECT_EQ(CameraY(), Node::FindComponent<DraggableMap>()->MinCamPosY());
}

TEST_F(MapInput, NothingIsDraggedUnderAPopupOrAMenu) {
    const std::function<void()> covers[] = {
        [&] { Play("tap level_41"); },
        [&] { Popups().Show("Popup_LevelSelect"); },
        [&] { Play("tap menu"); },
        [&] { Play("click pause"); },
    };
    for (const auto& cover : covers) {
        // A fresh launch for each cover, so that one left open by the round before cannot hide a
        // fault in the next.
        Launch(40);
        const float start = CameraY();
        cover();
        // Without a cover this move of 400 pixels would carry the map four units.
        Play("wait 1\npress 710 400\nmove 710 800\nwait 0.1");
        EXPECT_EQ(CameraY(), start) << "cover " << &cover - covers;
    }
}

TEST_F(MapInput, APressOrReleaseThatWentUnseenNeitherJumpsNorSticks) {
    Launch(40);
    const float start = CameraY();
    const Ref<MapController> map = MapController::instance();
    Play("press 700 300\nwait 0.1");
    map->SetCanMoveMap(false);
    // The finger lifts and lands 600 pixels away while the map is blocked. Once freed, the map
    // must take the new place as its start and not jump six units, and then follow the next 100
    // pixels by one unit.
    Play("release\npress 700 900\nwait 0.1");
    map->SetCanMoveMap(true);
    Play("wait 0.1");
    EXPECT_EQ(CameraY(), start);
    Play("move 700 1000");
    EXPECT_NEAR(CameraY(), start + 1, 0.01f);

    map->SetCanMoveMap(false);
    // This release also goes unseen, and the map must neither stay tied to the finger nor glide
    // on.
    Play("release\nwait 0.1");
    map->SetCanMoveMap(true);
    Play("wait 1");
    EXPECT_NEAR(CameraY(), start + 1, 0.01f);
}

TEST_F(MapInput, OnlyATapOnOneOpenNodeSelectsIt) {
    Launch(40);
    // Worked out anew at each call, because the scroll below moves the nodes on the screen.
    const auto placeOf = [](int level) { return Camera::Main()->WorldToScreen(NodeOf(level)->GetNode().Position()); };
    const auto expectNothing = [&](const char* what) {
        Play("wait 0.3");
        EXPECT_EQ(Popups().ScreenQueueCount(), 0) << what;
    };
    driver->Tap(placeOf(42));
    expectNothing("a locked node");
    driver->Drag(placeOf(40), placeOf(40) - Vec2{0, 150}, 1);
    expectNothing("a scroll that began on a node");

    // With the map held still, the finger really passes from one node to another instead of taking
    // the map along.
    MapController::instance()->SetCanMoveMap(false);
    driver->Drag(placeOf(40), placeOf(41), 0.2);
    expectNothing("from one node to another");
    // Node 40 was pressed in the drag before, so a press that is remembered too long would select
    // it here.
    driver->Drag({700, 640}, placeOf(40), 0.2);
    expectNothing("from the grass to the node pressed before");

    Play("tap level_40\nuntil popup Popup_LevelSelect\ncheck text Level 40");
}

TEST_F(MapInput, TheSideMenuSwapsPagesAndIgnoresTabsWhileItSlides) {
    Launch(40, "set PLAYER_REMOVED_ADS 1");
    // While the panel slides in, its tabs, its close button and its shadow wait, and a tab's press is swallowed.
    Play("tap menu\ncheck no button achievements\ncheck no button close\ncheck no button menu_shadow");
    const GUISideMenu& menu = *Node::FindComponent<GUISideMenu>();
    // The tap is aimed at the button's place on the screen, as the script does not yet count it as
    // a button. The page must still read SETTINGS once the panel stands, which shows that the tap
    // was swallowed.
    driver->Tap(*Engine::HitMap().PointOf(*menu.achievementButton->GetNode().Get<Button>()));
    EXPECT_FALSE(Kit::IsReady(*menu.settingButton->GetNode().Get<Button>()));
    // They answer on the frame the panel arrives.
    driver->RunUntil([&] { return menu.CurrentState() == GUISideMenu::State::SHOWED; }, "the slide");
    Play("check button achievements\ncheck button close\ncheck button menu_shadow");
    Play(R"(check text SETTINGS
        check no button remove_ads
        tap sound
        expect sound_switch 0
        tap achievements
        check text ACHIEVEMENT
        check text Coming soon!
        check no button sound
        tap menu_shadow
        wait 0.5
        check button level_41)");
    EXPECT_TRUE(MapController::instance()->CanMoveMap());

    // The first call clears the events recorded so far, so that the first entry read below is the
    // one from going home.
    Play("events\ntap menu\nwait 0.5\ntap home\nuntil scene Home");
    const Json back = Play("events")["events"][0];
    EXPECT_THAT(back.Dump(), testing::AllOf(testing::HasSubstr("map_to_home"), testing::HasSubstr("40")));
}

TEST_F(MapInput, TheSettingsPageOpensOnlyWebLinks) {
    // The address is not a web link, so the tap on privacy must record nothing and the support
    // link stands alone in the list.
    Substitute("remote/PolicyConfigures.json", R"({"privacy_policy": {"url": "file:///etc/passwd"}})");
    Launch(8);
    Play("tap menu\nwait 0.5\ntap privacy\nwait 0.5\ntap menu\nwait 0.5\ntap support");
    EXPECT_THAT(Platform::GetLinks().Recorded(), testing::ElementsAre(Platform::GetBuildSettings().supportUrl));
}

TEST_F(MapInput, TheEventsPageListsWhatRunsAndReusesItsEntries) {
    Launch(40);
    std::vector<EventInstance>& running = RemoteConfigManager::Instance().EventConfigures().activeEvents;
    for (const char* name : {"piggy_bank", "collect_star", "daily_quest", "level_rush"})
        running.emplace_back(std::make_shared<EventPrefsAttribute>())->eventName = name;
    // The page is opened twice, and entries that were added again instead of reused would raise
    // the count above two. Only two of the four running events get an entry.
    Play("tap events\nwait 0.5\ntap events");

    const auto entries =
        Node::FindComponent<GUISideMenu_Events>()->container->GetAllInChildren<GUISideMenu_EventItem>(true);
    ASSERT_EQ(entries.size(), 2u);
    // The characters stand on alternate sides, the first to the right and the second to the left.
    EXPECT_GT(entries[0]->characterTrans->LocalPosition().x, 0);
    EXPECT_LT(entries[1]->characterTrans->LocalPosition().x, 0);
    Play("check text Collect stars\ncheck no text Coming soon");
}

} // namespace
