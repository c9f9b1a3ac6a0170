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

    // Opens the map with every icon shown, and checks that nothing covers those levels where it comes to rest.
    void ExpectClearAtRest(int highest, Vec2 screenSize, std::initializer_list<int> belowAndAbove) {
        Launch(highest, "set shown_unlock_level_tutorial 1", {.screenSize = screenSize});
        Play("dismiss");
        ShowEveryIcon();
        Play("wait 1");
        const Rect view = Camera::MainView();
        const int next = highest + 1;
        ASSERT_NEAR(view.Center().y, MapRoad::Shipped().LevelPositions().at(next - 1).y, 0.01f);
        const float banner = AdsConsts::kBannerHeight * MapGUIManager::instance()->GetNode().WorldScale().y;
        const Rect open{{view.min.x, view.min.y + banner}, view.max};

        const std::vector<std::pair<std::string, Rect>> pieces = Pieces();
        for (const int offset : belowAndAbove) {
            const Ref<LevelSelectButton> node = NodeOf(next + offset);
            ASSERT_TRUE(node) << next + offset;
            // Where the road leaves a long gap between two laps, a level may lie off the screen, on its edge or
            // behind the banner, which no layout helps.
            const std::optional<Rect> drawn = DrawnBounds(node->GetNode());
            if (!drawn || open.Intersection(*drawn) != *drawn)
                continue;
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

// The camera rests on the next level. The two levels below it and the one above stay in view, at either bend of the
// road, deep below after a bridge, at the seam between two laps of the road, and on a short, a tall and a wide screen.
TEST_F(MapIcons, LeaveTheLevelsAboutTheNextOneInViewWhereTheMapRests) {
    const int highestLevels[] = {13, 23, 39, 40, 43, 60, 64, 72, 91, 100, 110, 119, 120};
    for (const Vec2& size : {Vec2{720, 1280}, Vec2{720, 1560}, Vec2{768, 1024}}) {
        for (const int highest : highestLevels) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << ", highest level " << highest);
            ExpectClearAtRest(highest, size, {-2, -1, 0, 1});
        }
    }
}

// The strip of coming events stands up along the edge to leave the third level below in view too.
TEST_F(MapIcons, TheComingEventsStandAsideForTheThirdLevelBelow) {
    ExpectClearAtRest(40, {720, 1280}, {-3});
    EXPECT_EQ(MapController::instance()->m_upComingEventController->container->Get<Engine::GridLayout>()->Columns(), 1);
}

} // namespace
