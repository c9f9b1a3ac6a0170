/*
 * Builds the level map: a camera with its fit and drag limits, the landscape, the levels, and an
 * interface of icons, a side menu and popups. The height of the last level on the road sets both
 * the top of the map and the place of the clouds, so the scene grows with the number of levels.
 * The spawner, the draggable map and the side menu are built before the map controller, which
 * takes all three. The controller then gets the event icon and the sale icons, which hang in
 * places that the map interface provides.
 */
#include "app/scenes/map_scene.h"

#include "core/persistence/data_manager.h"
#include "economy/daily_gift/daily_rewards_gui_popup.h"
#include "economy/money_tree/gui_money_tree_popup.h"
#include "economy/money_tree/gui_renew_money_tree.h"
#include "economy/offers/gui_sale_off_icon.h"
#include "economy/offers/iap_script_const.h"
#include "economy/piggy_bank/gui_piggy_bank_popup.h"
#include "economy/remove_ads/remove_ads_gui_popup.h"
#include "economy/remove_ads/remove_ads_notify.h"
#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "events/daily_quest/gui_daily_quest_popup.h"
#include "events/dungeon/gui_dungeon_event_popup.h"
#include "events/icons/gui_up_coming_event_controller.h"
#include "events/icons/gui_up_coming_event_icon.h"
#include "events/popups/gui_end_event_popup.h"
#include "events/popups/gui_quest_event_popup.h"
#include "events/popups/gui_quest_reward_popup.h"
#include "events/popups/gui_up_coming_event_popup.h"
#include "events/popups/unlock_level_rewared_popup.h"
#include "map/camera/button_click_checker.h"
#include "map/camera/camera_fit.h"
#include "map/camera/draggable_map.h"
#include "map/hud/clear_of_the_player.h"
#include "map/hud/map_gui_manager.h"
#include "map/hud/map_rest.h"
#include "map/landscape/map_landscape.h"
#include "map/level_popup/level_select_gui_popup.h"
#include "map/map_controller.h"
#include "map/nodes/level_config_database.h"
#include "map/nodes/level_select_button_spawner.h"
#include "map/nodes/map_avatar.h"
#include "map/side_menu/gui_side_menu.h"
#include "map/side_menu/gui_side_menu_button.h"
#include "ui/popups/gui_update_popup.h"
#include "ui/popups/gui_update_rewards_popup.h"
#include "ui/screens/scene_canvases.h"

namespace {

// The reference canvas, so that the art shows at its own size.
constexpr Vec2 kLeastView{7.2f, 12.8f};
// Just above the border with the lap that would come before the first.
constexpr float kBottomY = 1.4f;
// Above the last level: to the clouds, and to the top of the map.
constexpr float kCloudsRise = 2.6f;
// With the last level at y = 50, the clouds are at 52.6 and the map ends at 54.2, so 1.6 units of
// it lie above the clouds' height.
constexpr float kTopRise = 4.2f;

float LastLevelY() {
    // The count is clamped to the road before it becomes an index. With no levels it is raised to
    // 1 and gives index 0, the first position; with more levels than the road has places, it gives
    // the last. Without the lower bound, zero minus one would wrap round to a huge index and `at`
    // would throw.
    const int levels = static_cast<int>(DataManager::LevelTargetDatas().size());
    return MapRoad::Shipped()
        .LevelPositions()
        .at(static_cast<std::size_t>(std::clamp(levels, 1, MapRoad::kLevelCount) - 1))
        .y;
}

LevelSelectButtonSpawner& AddSpawner(Node& cameraNode) {
    auto& spawner = cameraNode.Add<LevelSelectButtonSpawner>();
    // Half the road's greatest rise for the spawner's limit of nodes, so a rise of 20 gives 10.
    spawner.offsetMaxY = MapRoad::Shipped().GreatestRise(LevelSelectButtonSpawner::m_nodeAmountLimit) / 2;
    spawner.m_nodeContainer = Node::Create("Levels");
    spawner.database = Engine::Templates::Instantiate(LevelConfigDatabase::kMainMapPath).Get<LevelConfigDatabase>();
    spawner.iconTargetByLevelConfig = TargetIconByLevelConfigures::Load();
    const MapAvatar marker = MapAvatar::Build();
    spawner.avatar = marker.avatar;
    spawner.circle = marker.circle;
    return spawner;
}

} // namespace

void BuildMapScene() {
    Node& cameraNode = Node::Create("Map Camera");
    auto& camera = cameraNode.Add<Camera>();
    cameraNode.Add<CameraFit>().SetWidth(kLeastView.x, kLeastView.y);
    DraggableMap& draggableMap = DraggableMap::Build(camera, kBottomY, LastLevelY() + kTopRise);
    LevelSelectButtonSpawner& spawner = AddSpawner(cameraNode);
    Node::Create("Landscape").Add<MapLandscape>(LastLevelY() + kCloudsRise).SetSortingOrder(MapOrder::kLandscape);
    ButtonClickChecker::Build(camera);

    const auto [safeArea, popups] = SceneCanvases::Build();
    const MapGUIManager& gui = MapGUIManager::Build(safeArea);
    GUISideMenu& sideMenu = GUISideMenu::Build(safeArea);
    auto& controller = Node::Create("Map Controller").Add<MapController>(spawner, draggableMap, sideMenu);
    // Stored before the next line, which goes through this pointer to reach the container.
    controller.m_upComingEventController = GUIUpComingEventController::Build(*gui.upComingSlot);
    controller.m_upComingEventController->container->Add<ClearOfThePlayer>(GUIUpComingEventIcon::kSize.y);
    // The four buttons are read from the side menu without a check, so its Build must have set all
    // of them by now.
    controller.GetNode().Add<MapRest>(
        std::vector<Ref<Node>>{sideMenu.settingButton->GetNode(), sideMenu.achievementButton->GetNode(),
                               sideMenu.dailyQuestButton->GetNode(), sideMenu.eventButton->GetNode()});

    controller.saleOffIcons = {
        GUISaleOffIcon::Build(*gui.offerColumn, IAPScriptConst::SCRIPT_NAME_SALE_OFF_1, "economy/pack_1"),
        GUISaleOffIcon::Build(*gui.offerColumn, IAPScriptConst::SCRIPT_NAME_SALE_OFF_2, "economy/pack_3")};
    // Beside the coins: the column has no room for a fifth icon above the side menu.
    RemoveAdsNotify::Build(gui.GetNode()).GetNode().At(Anchor::kTopLeft, 346, -54);

    // The popups share one parent, apart from the safe area that holds the icons and the side
    // menu.
    GUIDailyQuestPopup::Build(popups);
    GUIDungeonEventPopup::Build(popups);
    LevelSelectGUIPopup::Build(popups);
    GUIUpdatePopup::Build(popups);
    GUIUpdateRewardsPopup::Build(popups);
    GUIQuestEventPopup::Build(popups);
    GUIQuestRewardPopup::Build(popups);
    GUIEndEventPopup::Build(popups);
    GUIUpComingEventPopup::Build(popups);
    UnlockLevel_Rewared_Popup::Build(popups);

    DailyRewardsGUIPopup::Build(popups);
    Remove_AdsGUIPopup::Build(popups);
    GUIPiggyBankPopup::Build(popups);
    GUIPiggyBankAnnouncement::Build(popups);
    GUIMoneyTreePopup::Build(popups);
    GUIMoneyTreeAnnouncementPopup::Build(popups);
    GUIRenewMoneyTree::Build(popups);
}
