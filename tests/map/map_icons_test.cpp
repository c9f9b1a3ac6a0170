#include "map/map_test.h"

#include "ads/ads_consts.h"
#include "core/const.h"
#include "core/persistence/data_manager.h"
#include "core/utils.h"
#include "economy/offers/gui_sale_off_icon.h"
#include "economy/offers/iap_script_const.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/ui_probe.h"
#include "events/event_prefs_attribute.h"
#include "events/icons/gui_up_coming_event_controller.h"
#include "events/widgets/event_countdown.h"
#include "map/camera/draggable_map.h"
#include "map/hud/map_gui_manager.h"
#include "map/map_controller.h"
#include "ui/global/global_ui_manager.h"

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

    // Opens the map with every icon shown.
    void ArriveWithEveryIcon(int highest, Vec2 screenSize) {
        Launch(highest, "set shown_unlock_level_tutorial 1", {.screenSize = screenSize});
        Play("dismiss");
        ShowEveryIcon();
        Play("wait 1");
    }

    // Checks that nothing covers those levels about the next one where the map has come to rest. The camera may rest a
    // little off the next level, which stays in the middle quarter of the screen.
    void ExpectClearAtRest(int highest, std::initializer_list<int> belowAndAbove) {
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
            if (next + offset < 1)
                continue;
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

// A visit to the map as one of the tours pictures it, with the shipped offers and events.
struct Visit {
    const char* name;
    int highest;
    // Before the map opens.
    const char* setUp;
    // The level that the player has just left, if it is not the one won last.
    std::optional<int> lastPlayed;
    // Once the map has opened, before its popups are closed.
    const char* then;
};

constexpr const char* kEveryLiveEvent =
    "set active_events \"hot_streak:23_23_1799056800_172800_1_2_1|save_baby_flumos:4_4_1799056800_172800_0_2_1|"
    "save_baby_squirrels:38_38_1799056800_172800_0_2_1|collect_chestnut:48_48_1799056800_172800_0_2_1|"
    "collect_star:14_14_1799056800_172800_0_2_1|level_rush:30_30_1799056800_172800_0_1_1\"";
constexpr const char* kSavings =
    "set active_events \"piggy_bank:9_9_1799056800_-1_0_900_1|money_tree:18_18_1799056800_-1_0_0_1\"";

const Visit kVisits[] = {
    {"after the first win", 1, "", {}, ""},
    {"early on", 5, "", {}, ""},
    {"in the shop tour", 21, "", {}, ""},
    {"with the savings", 21, kSavings, {}, ""},
    {"on the daily gift's day", 21, kSavings, {}, "clock +86400"},
    {"with a sale", 22, "", {}, ""},
    {"with a sale further on", 40, "", {}, ""},
    {"with every live event", 59, kEveryLiveEvent, {}, ""},
    {"before the event levels", 59, "", {}, ""},
    {"with a sale among the events", 60, "", {}, ""},
    {"after a lost event level", 60, kEveryLiveEvent, 62, ""},
    {"once the level rush has ended", 60, kEveryLiveEvent, 62, "clock +172801"},
    {"with a sale far on", 120, "", {}, ""},
    {"with a sale farther on", 250, "", {}, ""},
};

constexpr Vec2 kScreenSizes[] = {{720, 1280}, {720, 1560}, {768, 1024}};

// The three levels below the next one and the one above stay in view, at either bend of the road, deep below after a
// bridge, at the seam between two laps of the road, and on a short, a tall and a wide screen.
TEST_F(MapIcons, LeaveTheLevelsAboutTheNextOneInViewWhereTheMapRests) {
    const int highestLevels[] = {13, 23, 39, 40, 43, 60, 64, 72, 91, 100, 110, 119, 120};
    for (const Vec2& size : kScreenSizes) {
        for (const int highest : highestLevels) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << ", highest level " << highest);
            ArriveWithEveryIcon(highest, size);
            ExpectClearAtRest(highest, {-3, -2, -1, 0, 1});
        }
    }
}

// The same at every visit of the tours, where the shipped offers and events choose the icons. And the player finds a
// sale's icon in its place, with its time, however long the visit's first popup stood over it.
TEST_F(MapIcons, EveryVisitOfTheToursLeavesTheLevelsInViewAndASaleInItsPlace) {
    for (const char* file : {"EventRemoteConfig", "IAPScriptConfig", "DailyRewardedConfig"})
        Substitute(fmt::format("remote/{}.json", file), ReadShipped(fmt::format("remote/{}.json", file)));
    std::ptrdiff_t salesSeen = 0;
    for (const Vec2& size : kScreenSizes) {
        for (const Visit& visit : kVisits) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << ", " << visit.name);
            Launch(visit.highest, fmt::format("set shown_unlock_level_tutorial 1\n{}", visit.setUp),
                   {.screenSize = size});
            if (visit.lastPlayed) {
                DataManager::SetLastPlayedLevel(*visit.lastPlayed);
                Play("map");
            }
            Play(visit.then);
            // The player reads the first popup of the visit for longer than a sale's icon stays in view.
            if (GlobalUIManager::Instance().IsSceneBehindPopups())
                Play("wait 12");
            Play("dismiss\nwait 1");
            ExpectClearAtRest(visit.highest, {-3, -2, -1, 0, 1});
            for (const Ref<GUISaleOffIcon>& sale : MapController::instance()->saleOffIcons) {
                if (!sale->GetNode().IsActive())
                    continue;
                EXPECT_EQ(sale->container->AnchoredPosition().x, sale->shownPosX) << sale->container->Name();
                EXPECT_EQ(sale->countdown->GetNode().Parent()->Get<CanvasGroup>()->Alpha(), 1);
                ++salesSeen;
            }
        }
    }
    // The shipped offers run a sale at each of the visits named for one, at least.
    constexpr std::ptrdiff_t kVisitsWithASale = 5;
    EXPECT_GE(salesSeen, std::ssize(kScreenSizes) * kVisitsWithASale);
}

// The strip of coming events stands up along the edge to leave the third level below in view too.
TEST_F(MapIcons, TheComingEventsStandAsideForTheThirdLevelBelow) {
    ArriveWithEveryIcon(40, {720, 1280});
    ExpectClearAtRest(40, {-3});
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
