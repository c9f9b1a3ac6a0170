#include "map/map_test.h"

#include "ads/ads_consts.h"
#include "core/const.h"
#include "core/utils.h"
#include "economy/offers/gui_sale_off_icon.h"
#include "economy/offers/iap_script_const.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/ui_probe.h"
#include "events/event_prefs_attribute.h"
#include "events/icons/gui_up_coming_event_controller.h"
#include "map/camera/draggable_map.h"
#include "map/hud/map_gui_manager.h"
#include "map/map_controller.h"

namespace {

constexpr double kTwoDays = 172800;

class MapIcons : public MapTest {
protected:
    // As many as can be shown at once: four live events and three event maps, the bank, the tree and both sales,
    // and three coming events.
    static void ShowEveryIcon() {
        MapGUIManager& gui = *MapGUIManager::instance();
        const double now = Zorvik::Utils::GetTimeUTCInSecond();
        for (const char* event :
             {Const::RM_EVENT_NAME_UNLOCK_LEVEL, Const::RM_EVENT_NAME_HOT_STREAK, Const::RM_EVENT_NAME_SAVE_BABY,
              Const::RM_EVENT_NAME_COLLECT_STARS, Const::RM_EVENT_NAME_CLIMB_TREE, Const::RM_EVENT_NAME_TREASURE_HUNT,
              Const::RM_EVENT_NAME_TOURNAMENT})
            gui.ConfigureEventIcon(true, event, now, kTwoDays);
        gui.ConfigurePiggyBankEventIcon(true);
        gui.ConfigureMoneyTreeEventIcon(true);

        MapController& controller = *MapController::instance();
        const char* sales[] = {IAPScriptConst::SCRIPT_NAME_SALE_OFF_1, IAPScriptConst::SCRIPT_NAME_SALE_OFF_2};
        for (std::size_t i = 0; i < std::size(sales); ++i)
            controller.saleOffIcons.at(i)->Configure(
                {.name = sales[i], .duration = kTwoDays, .startTime = now, .refId = 1});

        std::vector<EventInstance> coming;
        for (const char* event : {Const::RM_EVENT_NAME_LEVEL_RUSH, Const::RM_EVENT_NAME_SAVE_SQUIRRELS,
                                  Const::RM_EVENT_NAME_COLLECT_CHESTNUTS})
            coming.push_back(std::make_shared<EventPrefsAttribute>(
                EventPrefsAttribute{.eventName = event, .triggeredLevel = 600 + static_cast<int>(coming.size())}));
        controller.m_upComingEventController->Configure(coming);
    }

    // Opens the map with every icon shown, and checks that nothing covers those levels where it comes to rest. The
    // camera may rest a little off the next level, which stays in the middle quarter of the screen.
    void ExpectClearAtRest(int highest, Vec2 screenSize, std::initializer_list<int> belowAndAbove) {
        Launch(highest, "set shown_unlock_level_tutorial 1", {.screenSize = screenSize});
        Play("dismiss");
        ShowEveryIcon();
        Play("wait 1");
        const Rect view = Camera::MainView();
        const int next = highest + 1;
        const float centred = std::max(MapRoad::Shipped().LevelPositions().at(next - 1).y,
                                       MapController::instance()->MapCamera()->MinCamPosY());
        ASSERT_LE(std::abs(view.Center().y - centred), view.Height() / 8 + 0.001f);
        const float banner = AdsConsts::kBannerHeight * MapGUIManager::instance()->GetNode().WorldScale().y;
        const Rect open{{view.min.x, view.min.y + banner}, view.max};
        const Vec2 toCentred{0, centred - view.Center().y};
        const Rect openWhenCentred{open.min + toCentred, open.max + toCentred};

        const std::vector<std::pair<std::string, Rect>> pieces = Pieces();
        for (const int offset : belowAndAbove) {
            const Ref<LevelSelectButton> node = NodeOf(next + offset);
            ASSERT_TRUE(node) << next + offset;
            // Where the road leaves a long gap between two laps, a level may lie off the screen, on its edge or
            // behind the banner, which no layout helps.
            const std::optional<Rect> drawn = DrawnBounds(node->GetNode());
            if (!drawn || openWhenCentred.Intersection(*drawn) != *drawn)
                continue;
            EXPECT_EQ(open.Intersection(*drawn), *drawn) << "level " << next + offset << " leaves the view";
            for (const auto& [name, rect] : pieces)
                EXPECT_FALSE(rect.Overlaps(*drawn)) << name << " covers level " << next + offset;
        }
    }

    // The pieces of the interface over the map, each icon and each group of them, by name.
    static std::vector<std::pair<std::string, Rect>> Pieces() {
        std::vector<std::pair<std::string, Rect>> pieces;
        for (const Engine::UiProbe::ButtonInfo& button : Engine::UiProbe::Buttons())
            if (const std::optional<Rect> drawn = DrawnBounds(button.button->GetNode()))
                pieces.emplace_back(button.name, *drawn);
        const MapGUIManager& gui = *MapGUIManager::instance();
        for (const Ref<Node>& group : {gui.eventColumn, gui.offerColumn, gui.eventMapRow,
                                       MapController::instance()->m_upComingEventController->container})
            pieces.emplace_back(group->Name(), group->WorldRect());
        return pieces;
    }
};

// The three levels below the next one and the one above stay in view, at either bend of the road, deep below after a
// bridge, at the seam between two laps of the road, and on a short, a tall and a wide screen.
TEST_F(MapIcons, LeaveTheLevelsAboutTheNextOneInViewWhereTheMapRests) {
    const int highestLevels[] = {13, 23, 39, 40, 43, 60, 64, 72, 91, 100, 110, 119, 120};
    for (const Vec2& size : {Vec2{720, 1280}, Vec2{720, 1560}, Vec2{768, 1024}}) {
        for (const int highest : highestLevels) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << ", highest level " << highest);
            ExpectClearAtRest(highest, size, {-3, -2, -1, 0, 1});
        }
    }
}

// The strip of coming events stands up along the edge to leave the third level below in view too.
TEST_F(MapIcons, TheComingEventsStandAsideForTheThirdLevelBelow) {
    ExpectClearAtRest(40, {720, 1280}, {-3});
    EXPECT_EQ(MapController::instance()->m_upComingEventController->container->Get<Engine::GridLayout>()->Columns(), 1);
}

// The camera rests a little lower where the event maps would cover the third level below. Once the player has moved
// the map, it stays where it is when the icons change, and only they give way.
TEST_F(MapIcons, MoveTheMapToItsRestOnlyUntilThePlayerMovesIt) {
    Launch(120, "set shown_unlock_level_tutorial 1");
    Play("dismiss");
    const float centred = CameraY();
    ShowEveryIcon();
    Play("wait 1");
    const float rest = CameraY();
    EXPECT_LT(rest, centred);

    Play("press 360 700\nwait 0.3\nmove 360 760\nwait 0.3\nmove 360 820\nwait 0.3\nrelease\nwait 2");
    const float dragged = CameraY();
    ASSERT_GT(std::abs(dragged - rest), 0.5f);
    MapGUIManager::instance()->HideIconEvent(Const::RM_EVENT_NAME_TOURNAMENT);
    MapGUIManager::instance()->HideIconEvent(Const::RM_EVENT_NAME_HOT_STREAK);
    Play("wait 1");
    EXPECT_EQ(CameraY(), dragged);
}

} // namespace
