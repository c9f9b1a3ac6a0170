// Runs the scene "Map": brings it up a step a frame, queues the popups of the visit and decides when it may be dragged.
#pragma once

#include "core/base_behaviour.h"
#include "economy/offers/iap_script.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

class DraggableMap;
class GUISaleOffIcon;
class GUISideMenu;
class GUIUpComingEventController;
class LevelSelectButtonSpawner;

// The offers and the other popups of a visit are in map_controller_offers.cpp.
class MapController : public BaseBehaviour {
public:
    static constexpr char kSceneName[] = "Map";

    // Empty outside the map.
    static Ref<MapController> instance();

    MapController(Ref<LevelSelectButtonSpawner> levelSpawner, Ref<DraggableMap> draggableMap,
                  Ref<GUISideMenu> sideMenu);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    Ref<LevelSelectButtonSpawner> LevelSpawner() const { return m_levelSpawner; }
    bool CanMoveMap() const;
    void SetCanMoveMap(bool canMove);
    // Also true for a player who is too far along to need it.
    bool HasShownUnlockLevelTutorial() const { return m_shownUnlockLevelTutorial; }

    void HandleUpdateVersion();
    void HandleUpdateRewards();
    void CheckInternet();
    void CheckDailyGift();

    // The first chooses this visit's offer, the second queues its popups.
    void ConfigureSpecialPopupsByScenario();
    void ShowSpecialPopupsByScenario();
    void ShowPiggyBankPopup();
    void ShowMoneyTreeAnnouncementPopup();
    void ShowRenewMoneyTreePopup();
    void ShowMoneyTreePopup();
    void OnPressedMoneyTreeIcon();

    void ConfigureSaleOffIcons();
    void ConfigureEventIcon();
    void ConfigureUpComingEvents();

    // Leaves for the map of that event.
    void OpenDungeon(std::string_view dungeonName);
    void OpenDungeonClimbTree();
    void OpenDungeonTreasureHunt();
    void OpenDungeonTournament();

    // SEAM(MapController events): declare ConfigureGameEvents and the Show...Popup family here
    // (map_controller_events.cpp)

    // For "sale_off_1" and "sale_off_2".
    std::array<Ref<GUISaleOffIcon>, 2> saleOffIcons;
    Ref<GUIUpComingEventController> m_upComingEventController;

private:
    Routine DoStart();
    // Selects that normal level and queues its popup.
    static void OpenLevelPopup(int level);

    Ref<LevelSelectButtonSpawner> m_levelSpawner;
    Ref<DraggableMap> m_draggableMap;
    Ref<GUISideMenu> m_sideMenu;
    bool m_shownUnlockLevelTutorial = false;
    int m_configureEventsCallCount = 0;
    std::optional<IAPScript> m_ActivedScript;
};
