/*
 * Brings the map up in one routine spread over frames, then leaves the per-frame work to a drag
 * check. The live events are configured first, since the icons, the offer and the popups are
 * derived from them or come after them. The covers open once the level buttons are ready, and the
 * popups are queued after the avatar's walk. Dragging is allowed last. Leaving for an event's own
 * map goes through OpenDungeon, which sets the selected mode before it loads the scene.
 */
#include "map/map_controller.h"

#include "analytics/analytics_helper.h"
#include "core/const.h"
#include "core/persistence/data_manager.h"
#include "core/persistence/player_pref_consts.h"
#include "core/persistence/player_pref_utils.h"
#include "core/remote_config/remote_config_manager.h"
#include "core/reply.h"
#include "core/scene_names.h"
#include "economy/money_tree/money_tree_configures.h"
#include "economy/piggy_bank/piggy_bank_configures.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/render/cover.h"
#include "engine/scene/scenes.h"
#include "events/event_remote_configures.h"
#include "events/icons/gui_up_coming_event_controller.h"
#include "map/camera/draggable_map.h"
#include "map/hud/map_gui_manager.h"
#include "map/hud/popup_queue.h"
#include "map/nodes/level_select_button_spawner.h"
#include "map/side_menu/gui_side_menu.h"
#include "ui/global/global_ui_manager.h"

namespace {

constexpr int kFrameRate = 60;
// The highest level must exceed this: at 6 the tutorial counts as shown, at 5 the saved flag
// decides.
constexpr int kLastLevelForUnlockTutorial = 5;
constexpr char kScreenName[] = "map";

struct Current {
    Ref<MapController> controller;
};

EventRemoteConfigures& Events() {
    return RemoteConfigManager::Instance().EventConfigures();
}

} // namespace

Ref<MapController> MapController::instance() {
    return Engine::RunState<Current>().controller;
}

MapController::MapController(Ref<LevelSelectButtonSpawner> levelSpawner, Ref<DraggableMap> draggableMap,
                             Ref<GUISideMenu> sideMenu)
    : m_levelSpawner(levelSpawner), m_draggableMap(draggableMap), m_sideMenu(sideMenu) {}

void MapController::Awake() {
    // Set here and not in DoStart, which takes many frames, so that instance() need not wait for
    // the map to be up.
    Engine::RunState<Current>().controller = this;
}

void MapController::Start() {
    StartRoutine(DoStart());
}

Routine MapController::DoStart() {
    const Ref<MapGUIManager> gui = MapGUIManager::instance();
    Engine::Time::SetTargetFrameRate(kFrameRate);
    m_shownUnlockLevelTutorial = DataManager::GetHighestLevel() > kLastLevelForUnlockTutorial ||
                                 PlayerPrefUtils::GetBool(PlayerPrefConsts::SAVE_SHOWN_UNLOCK_LEVEL_TUTORIAL);
    m_draggableMap->Initialize();
    gui->Initialize();
    co_await NextFrame{};

    // Comes before every other use of Events() in this routine, which would otherwise read a list
    // not yet configured for this visit.
    Events().ConfigureActiveEvents();
    // Without the event there is no tutorial to wait for.
    if (!Events().GetUnlockLevelEventAttribute())
        m_shownUnlockLevelTutorial = true;
    co_await NextFrame{};

    // Both are configured only while their event is live. ConfigureGameEvents comes later and may
    // queue the money tree's popups, which look at its currentData.
    if (Events().GetMoneyTreeEvent())
        RemoteConfigManager::Instance().MoneyTree().Configure();
    if (Events().GetPiggyBankEvent())
        RemoteConfigManager::Instance().PiggyBank().Configure();
    co_await NextFrame{};

    ConfigureUpComingEvents();
    HandleUpdateVersion();
    co_await NextFrame{};

    // Only chooses the offer and keeps it in m_ActivedScript. It is activated and shown after the
    // avatar's walk, so a visit cut short before that does not spend it.
    ConfigureSpecialPopupsByScenario();
    co_await NextFrame{};

    ConfigureSaleOffIcons();
    m_sideMenu->Configure();
    m_levelSpawner->Initialize();
    // There is no time limit here: the covers stay closed until the spawner reports that the map
    // can be used.
    while (!m_levelSpawner->CanUseMap())
        co_await NextFrame{};
    co_await NextFrame{};

    m_draggableMap->CorrectCameraPosition();
    CheckInternet();
    if (!DataManager::FirstTimeOpen())
        CheckDailyGift();
    ConfigureEventIcon();
    co_await Engine::UntilCoversMayOpen{};
    gui->HideTargetScreen();
    gui->HideTransitionScreen();
    GlobalUIManager::Instance().ShowPauseMenu();
    // MoveAvatar gets the reply and the routine sleeps until it is answered, so that no popup of
    // the steps below is queued during the walk.
    const Reply<> avatarMoved;
    m_levelSpawner->MoveAvatar(avatarMoved);
    co_await avatarMoved;
    // The player has left meanwhile. The offer and the announcements would count as seen.
    if (GlobalUIManager::Instance().IsChangingScene())
        co_return;

    // The offer is queued ahead of the popups of the events.
    ShowSpecialPopupsByScenario();
    const bool queuedEventPopups = ConfigureGameEvents();
    co_await NextFrame{};

    // After a win of level 12 with NEXT chosen, this offers level 13. Event popups take
    // precedence, and an unfinished tutorial offers the level itself when it ends.
    if (DataManager::SelectedLevelMode() == LevelMode::NORMAL && m_shownUnlockLevelTutorial &&
        DataManager::NextAction() == DataManager::Action::NEXT && !queuedEventPopups)
        OpenLevelPopup(DataManager::LastPlayedLevel() + 1);
    GlobalUIManager::Instance().previousScene = GlobalUIManager::AllScenes::MAP;
    Zorvik::Analytics::AnalyticsHelper::SetCurrentScreen(kScreenName);
    DataManager::SetCurrentScreenName(kScreenName);
    SetCanMoveMap(true);
}

void MapController::LateUpdate() {
    // The menu may be opened while the map still starts, whose end switches dragging on.
    const bool menuIsAway = m_sideMenu->CurrentState() == GUISideMenu::State::HIDED;
    // Until the tutorial is done the map cannot be dragged, even after DoStart has allowed it
    // through SetCanMoveMap.
    if (m_shownUnlockLevelTutorial && menuIsAway && CanMoveMap() && !GlobalUIManager::Instance().IsSceneBehindPopups())
        m_draggableMap->UpdateTouchInput();
}

void MapController::OnDestroy() {
    // Later visits in this session then skip the version check and the reminders, which both ask
    // for this flag.
    DataManager::SetFirstTimeOpenMapSession(false);
}

bool MapController::CanMoveMap() const {
    return m_draggableMap->CanMoveMap();
}

void MapController::SetCanMoveMap(bool canMove) {
    m_draggableMap->SetCanMoveMap(canMove);
}

void MapController::OpenLevelPopup(int level) {
    // The player has picked a level during the avatar's walk or the tutorial's sweep, and Play must start that one.
    if (Popups().GetScreenByName(Const::POPUP_LEVEL_SELECT).isVisible)
        return;
    // Level and mode are stored before the popup opens. The mode is reset too, as it may still be
    // that of an event's map.
    DataManager::SetSelectedLevel(level);
    DataManager::SetSelectedLevelMode(LevelMode::NORMAL);
    MapGUIManager::instance()->OpenSelectLevelPopup(level);
}

void MapController::ConfigureEventIcon() {
    const Ref<MapGUIManager> gui = MapGUIManager::instance();
    // Hiding all of them first removes the icons of events that have ended since the last call;
    // the loop brings back only what is still active.
    gui->HideAllEventIcons();
    // Loops over a copy, so a change of activeEvents during the calls cannot invalidate the
    // iteration.
    for (const EventInstance& event : std::vector(Events().activeEvents))
        if (Events().GetEventByAttribute(event))
            gui->ConfigureEventIcon(true, event->eventName, event->startTime, event->duration);
}

void MapController::ConfigureUpComingEvents() {
    m_upComingEventController->Configure(Events().FindUpComingEvents());
}

void MapController::OpenDungeon(std::string_view dungeonName) {
    static constexpr std::pair<std::string_view, LevelMode> kDungeons[] = {
        {Const::RM_EVENT_NAME_CLIMB_TREE, LevelMode::CLIMB_TREE},
        {Const::RM_EVENT_NAME_TREASURE_HUNT, LevelMode::TREASURE_HUNT},
        {Const::RM_EVENT_NAME_TOURNAMENT, LevelMode::TOURNAMENT},
    };
    // The mode is copied into the callback, which may run after this loop is over. A name that is
    // not in the table starts no transition.
    for (const auto& [name, mode] : kDungeons)
        if (name == dungeonName)
            GlobalUIManager::Instance().ShowTransitionScreen([mode = mode] {
                DataManager::SetSelectedLevelMode(mode);
                // A level of the main map means nothing on the event's.
                DataManager::SetLastPlayedLevel(DataManager::kNoLevel);
                Engine::Scenes::Load(SceneNames::kDungeon);
            });
    // With NEXT gone, DoStart does not open the next level's popup by itself when the player comes
    // back to the map.
    DataManager::SetNextAction(DataManager::Action::NORMAL);
}

void MapController::OpenDungeonClimbTree() {
    OpenDungeon(Const::RM_EVENT_NAME_CLIMB_TREE);
}

void MapController::OpenDungeonTreasureHunt() {
    OpenDungeon(Const::RM_EVENT_NAME_TREASURE_HUNT);
}

void MapController::OpenDungeonTournament() {
    OpenDungeon(Const::RM_EVENT_NAME_TOURNAMENT);
}
