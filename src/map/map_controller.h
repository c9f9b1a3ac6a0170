// Runs the scene "Map": brings it up a step a frame, queues the popups of the visit and decides when it may be dragged.
#pragma once

#include "core/base_behaviour.h"
#include "economy/offers/iap_script.h"
#include "events/event_prefs_attribute.h"
#include "ui/screens/screen_manager.h"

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
    // Empty outside the map.
    static Ref<MapController> instance();

    MapController(Ref<LevelSelectButtonSpawner> levelSpawner, Ref<DraggableMap> draggableMap,
                  Ref<GUISideMenu> sideMenu);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    Ref<LevelSelectButtonSpawner> LevelSpawner() const { return m_levelSpawner; }
    Ref<DraggableMap> MapCamera() const { return m_draggableMap; }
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

    // The popups of the live events, in map_controller_events.cpp. This queues all that are due, and is true if the
    // map should not offer the next level by itself.
    bool ConfigureGameEvents();
    // Ends the events whose time is over, starts their successors and announces both.
    void HandleEventTimeOver();
    void ShowEndEventsPopup();
    void ShowEventRewardPopup(const EventInstance& eventAtt);
    void ShowQuestEventPopup(const EventInstance& eventAtt, PopupAction popupAction, bool keepDuplicate);
    void ShowEventPopupByEventName(std::string_view eventName);
    void ShowUnlockLevelEventPopup();
    void ShowSaveFlumosEventPopup();
    void ShowSaveSquirrelsEventPopup();
    void ShowCollectChestnutEventPopup();
    void ShowCollectStarsEventPopup();
    void ShowLevelRushEventPopup();
    void ShowStreakPopup();
    void ShowDailyQuestPopup();
    void ShowPiggyBankAnnouncementPopup();
    void ShowDungeonEventPopup(std::string_view eventName);
    void ShowTreasureHuntPopup();
    void ShowClimbTreePopup();
    void ShowTournamentPopup();
    void ShowRewardsIfWinLevel(const std::vector<EventRewardData>& rewards);

    // For "sale_off_1" and "sale_off_2".
    std::array<Ref<GUISaleOffIcon>, 2> saleOffIcons;
    Ref<GUIUpComingEventController> m_upComingEventController;

private:
    Routine DoStart();
    // Selects that normal level and queues its popup.
    static void OpenLevelPopup(int level);
    static void OpenNextLevelPopup();
    bool QueueEventPopups(const EventInstance& eventAtt);
    void ShowRunningQuest(const EventInstance& eventAtt, std::string_view nameInLog);
    void ShowUnlockLevelTutorial();

    Ref<LevelSelectButtonSpawner> m_levelSpawner;
    Ref<DraggableMap> m_draggableMap;
    Ref<GUISideMenu> m_sideMenu;
    bool m_shownUnlockLevelTutorial = false;
    int m_configureEventsCallCount = 0;
    std::optional<IAPScript> m_ActivedScript;
};
