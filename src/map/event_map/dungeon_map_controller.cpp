/*
 * Runs the event map as one routine: it fits the camera, waits for the spawner to build the
 * levels, uncovers the scene, lets the avatar move and then offers a reward or the next level. A
 * map that the spawner calls unusable is left for the main one. The level mode selected in the
 * DataManager decides the event and the painting. Dragging is switched on as the routine's last
 * step, and LateUpdate reads that flag back from the DraggableMap.
 */
#include "map/event_map/dungeon_map_controller.h"

#include "core/logger.h"
#include "core/persistence/data_manager.h"
#include "core/reply.h"
#include "core/scene_names.h"
#include "core/utils.h"
#include "engine/core/time.h"
#include "engine/render/cover.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "events/live_events.h"
#include "events/popups/gui_quest_reward_popup.h"
#include "map/camera/camera_fit.h"
#include "map/camera/draggable_map.h"
#include "map/event_map/event_map_art.h"
#include "map/hud/popup_queue.h"
#include "map/nodes/map_spawner.h"
#include "ui/global/global_ui_manager.h"

namespace {

constexpr int kFrameRate = 60;
// Height over width.
constexpr float kTallScreenRatio = 1.8f;
constexpr float kTallScreenWidth = 3.8f;
// How far above the avatar the camera may be, in world units: more than a level, less than half the shortest view.
constexpr float kMostCameraLead = 2;

void LoadMainMap() {
    Engine::Scenes::Load(SceneNames::kMap);
}

// A level of the event's map means nothing on the main one.
void ForgetLastLevel() {
    DataManager::SetNextAction(DataManager::Action::NORMAL);
    DataManager::SetLastPlayedLevel(DataManager::kNoLevel);
}

} // namespace

// The event is looked up by the mode's name, so the two names must match. The table of art serves
// as the list of modes that have an event map. The result may be null.
EventInstance DungeonMapController::GetCurrentDungeonEventAtt() {
    const LevelMode mode = DataManager::SelectedLevelMode();
    return EventMapArt::Of(mode) ? LiveEvents().GetEventAttributeByName(Zorvik::Utils::GetLevelModeName(mode))
                                 : nullptr;
}

DungeonMapController::DungeonMapController(Ref<MapSpawner> mapSpawner, Ref<DraggableMap> draggableMap,
                                           Ref<CameraFit> cameraFit)
    : m_mapSpawner(mapSpawner), m_draggableMap(draggableMap), m_cameraFit(cameraFit) {}

void DungeonMapController::Start() {
    StartRoutine(DoStart());
}

Routine DungeonMapController::DoStart() {
    GlobalUIManager& ui = GlobalUIManager::Instance();
    Engine::Time::SetTargetFrameRate(kFrameRate);
    ConfigureCamera();
    ConfigureBackground();
    // This also switches dragging off, and the routine leaves it off through all the waits that
    // follow.
    m_draggableMap->Initialize();
    const Reply<> built;
    m_mapSpawner->Initialize(built);
    co_await built;

    // Asked after the reply, when the spawner has finished its work.
    if (!m_mapSpawner->CanUseMap()) {
        ForgetLastLevel();
        ui.ShowTargetScreen();
        LoadMainMap();
        co_return;
    }
    m_draggableMap->CorrectCameraPosition();
    co_await Engine::UntilCoversMayOpen{};
    ui.HideTargetScreen();
    // HideTransitionScreen returns a time in seconds, and the avatar does not set out until it has
    // passed.
    co_await Seconds{ui.HideTransitionScreen()};

    const Reply<> avatarMoved;
    m_mapSpawner->MoveAvatar(avatarMoved);
    // The reply is polled once a frame instead of awaited, because the camera has to be lowered
    // while the avatar is still on its way.
    while (!avatarMoved.HasCome()) {
        FollowAvatarDown();
        co_await NextFrame{};
    }

    // The player need not wait for the avatar: they may be leaving already, or have chosen a level of their own.
    if (ui.IsCovered())
        co_return;
    const bool hasChosenLevel = Popups().ScreenQueueCount() > 0;
    // ConfigureRewards stands first, so it runs whatever the next action is. When it queues a
    // reward, the level popup is held back here and follows once the reward popup reports
    // CONTINUE.
    if (!ConfigureRewards() && DataManager::NextAction() == DataManager::Action::NEXT && !hasChosenLevel)
        ShowLevelSelectPopup();
    // Not before this point, or a drag could pull against FollowAvatarDown. A routine that ended
    // early, under a cover, never gets here.
    SetCanMoveMap(true);
}

// After a loss that took the progress, the only open level may lie below the view.
void DungeonMapController::FollowAvatarDown() {
    Node& camera = m_draggableMap->GetNode();
    const float highest = m_mapSpawner->avatar->Position().y + kMostCameraLead;
    // The camera can only be lowered by this, not raised. With the avatar at 3 the limit is 5: a
    // camera at 7 drops to 5, and one at 4 stays.
    camera.SetPosition({camera.Position().x, std::min(camera.Position().y, highest)});
    m_draggableMap->CorrectCameraPosition();
}

void DungeonMapController::LateUpdate() {
    // Popups suspend dragging without touching the flag, so it works again as soon as they are
    // gone.
    if (CanMoveMap() && !GlobalUIManager::Instance().IsSceneBehindPopups())
        m_draggableMap->UpdateTouchInput();
}

bool DungeonMapController::CanMoveMap() const {
    return m_draggableMap->CanMoveMap();
}

void DungeonMapController::SetCanMoveMap(bool canMove) {
    m_draggableMap->SetCanMoveMap(canMove);
}

void DungeonMapController::BackToNormalMap() {
    ForgetLastLevel();
    GlobalUIManager::Instance().ShowTransitionScreen(LoadMainMap);
}

void DungeonMapController::ConfigureCamera() {
    // A screen of 1080 by 2400 has the ratio 2.22 and gets the width 3.8, a little less than the
    // painting's. One of 1080 by 1920 has 1.78 and gets the full 4.
    const bool isTall = Engine::Screen::Height() / Engine::Screen::Width() > kTallScreenRatio;
    m_cameraFit->SetWidth(isTall ? kTallScreenWidth : EventMapArt::kSize.x);
}

void DungeonMapController::ConfigureBackground() {
    const EventMapArt* art = EventMapArt::Of(DataManager::SelectedLevelMode());
    // Without art the sprite is emptied, so no painting is left from before.
    mapBackground->SetSprite(art ? Sprite::Load(art->background) : Sprite{});
}

bool DungeonMapController::ConfigureRewards() {
    const EventInstance eventAtt = GetCurrentDungeonEventAtt();
    Logger::d("Level Mode: {}", Zorvik::Utils::GetLevelModeName(DataManager::SelectedLevelMode()));
    const EventRemoteData* event = LiveEvents().GetEventByAttribute(eventAtt);
    if (!event)
        return false;

    Logger::d("Event Progress Point: {}", eventAtt->progressPoint);
    if (!event->CanGetReward(eventAtt->progress, eventAtt->progressPoint))
        return false;
    ShowEventRewardPopup(eventAtt);
    return true;
}

void DungeonMapController::ShowEventRewardPopup(const EventInstance& eventAtt) {
    // The exchange sets the flag and tells whether it was set already, so the events are saved on
    // the first showing and not on later ones.
    if (!std::exchange(eventAtt->hasShown, true))
        LiveEvents().SaveActivedEvents();

    auto& popup = Popups().GetScreenByName<GUIQuestRewardPopup>(Const::POPUP_QUEST_REWARD_EVENT);
    popup.ConfigureData(eventAtt->eventName);
    // The callback uses this controller, so WhileAlive ties it to the controller's life.
    popup.ConfigureDelegates(WhileAlive([this](GUIQuestRewardPopup::State state) {
        if (state == GUIQuestRewardPopup::State::CONTINUE)
            ShowLevelSelectPopup();
    }));
    Popups().AddPopup(Const::POPUP_QUEST_REWARD_EVENT, PopupAction::NORMAL, true);
}

void DungeonMapController::ShowLevelSelectPopup() {
    const EventRemoteData* event = LiveEvents().GetEventByAttribute(GetCurrentDungeonEventAtt());
    if (!event)
        return;
    // The level after the highest one played, but none past the event's end: with 20 as both the
    // highest played and the last target it stays 20, not 21. The outer max keeps it at 1 or more,
    // even for a last target of 0.
    DataManager::SetSelectedLevel(std::max(std::min(m_mapSpawner->HighestPlayedLevel() + 1, event->LastTarget()), 1));
    Popups().AddPopup(Const::POPUP_LEVEL_SELECT);
}
