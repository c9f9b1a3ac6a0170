// Stepping the level, leaving it, and the small services that the rest of the level asks of its manager.
#include "board/flow/game_manager.h"

#include "board/cannon/aim_line.h"
#include "board/cannon/cannon_ammo.h"
#include "board/cannon/cannon_display.h"
#include "board/cannon/cannon_input.h"
#include "board/cannon/cannon_manager.h"
#include "board/flow/time_counter.h"
#include "board/level/level_data.h"
#include "board/model/balls_configure.h"
#include "board/settings/booster_configures.h"
#include "board/settings/color_configure_so.h"
#include "board/settings/game_configures.h"
#include "board/turn/board_manager.h"
#include "core/audio/sound_manager.h"
#include "core/persistence/data_manager.h"
#include "core/persistence/player_pref_consts.h"
#include "core/persistence/player_pref_utils.h"
#include "core/remote_config/remote_config_manager.h"
#include "core/scene_names.h"
#include "economy/shop/gui_shop_popup.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "level_ui/board_gui_manager.h"
#include "map/level_popup/level_select_gui_popup.h"
#include "ui/global/global_ui_manager.h"
#include "ui/global/internet_checker.h"
#include "ui/global/pause_menu.h"
#include "ui/popups/gui_no_connection_popup.h"

#include <cmath>

namespace Zorvik {

namespace {

// Lives in the engine's run state, and its reference is empty until Awake() has registered a
// manager.
struct Current {
    Ref<GameManager> manager;
};

// These modes have a map of their own.
bool IsDungeonMode(LevelMode mode) {
    // DAILY_QUEST is left out, so such a level returns to the ordinary map just as a NORMAL one
    // does.
    return mode == LevelMode::TREASURE_HUNT || mode == LevelMode::CLIMB_TREE || mode == LevelMode::TOURNAMENT;
}

} // namespace

Ref<GameManager> GameManager::s_Instance() {
    return Engine::RunState<Current>().manager;
}

GameManager::GameManager(Ref<Zorvik::Board::BoardManager> board, Ref<Zorvik::Cannon::CannonManager> cannon,
                         Ref<TimeCounter> timeCounter, Ref<UserTypeHandler> userTypeHandler)
    : m_Board(board), m_Cannon(cannon), m_TimeCounter(timeCounter), m_UserTypeHandler(userTypeHandler) {}

void GameManager::Awake() {
    Engine::RunState<Current>().manager = this;
    GlobalUIManager::Instance().pauseMenu->onPressedBack.Connect(this, &GameManager::HandleOnPressedBack);
}

void GameManager::Start() {
    m_bestScoreBeforePlay = DataManager::GetHighestScoreByLevel(DataManager::SelectedLevel());
}

// Steps one state per frame. Lose and Win call their handler again on each frame, so those
// handlers have to make sure themselves that the ending starts only once.
void GameManager::Update() {
    switch (m_State) {
    case GameState::StartUp:
        StartUp();
        break;
    case GameState::Playing:
        m_Board->HandleUpdate();
        // The state is read after the board's own update, so the cannon reacts in the same frame
        // when that update starts or ends the aiming.
        if (m_Board->State() == Zorvik::Board::BoardState::Aiming)
            m_Cannon->HandleUpdate();
        break;
    case GameState::Lose:
        LoseGame();
        break;
    case GameState::Win:
        WinGame();
        break;
    }
}

// Polled on each frame until the remote configuration and then the board are ready. Init() is
// called again for as long as the board does not report itself initialized, so it has to bear
// repeated calls. Even if it finishes at once, play begins no sooner than the next frame.
void GameManager::StartUp() {
    if (!RemoteConfigManager::Instance().HasInitialized())
        return;
    if (m_Board->HasInitialized())
        m_State = GameState::Playing;
    else
        m_Board->Init(*this);
}

BallsConfigure& GameManager::GetBallConfigures() const {
    return BallsConfigure::Shipped();
}

const GameConfigures& GameManager::GetGameConfigures() const {
    return GameConfigures::Shipped();
}

const BoosterConfigures& GameManager::GetBoosterConfigures() const {
    return BoosterConfigures::Shipped();
}

const ColorConfigureSO& GameManager::GetColorConfigures() const {
    return ColorConfigureSO::Shipped();
}

// The type decides first: a fireball is red and a rocket green whatever their subtype. Colour
// balls and the two quest types listed go on to the subtype, so a blue QuestFlumo gives blue.
// Other types, and subtypes without a case, give white.
Color GameManager::GetColorByBallStats(const BallStats& ballStats) {
    const ColorConfigureSO& colors = ColorConfigureSO::Shipped();
    switch (ballStats.Type()) {
    case BallType::BoosterFireball:
        return colors.red;
    case BallType::BoosterRocket:
        return colors.green;
    case BallType::ColorBall:
    case BallType::QuestFlumo:
    case BallType::QuestSquirrel:
        break;
    default:
        return colors.white;
    }
    switch (ballStats.Subtype()) {
    case BallColor::kBlue:
        return colors.blue;
    case BallColor::kGreen:
        return colors.green;
    case BallColor::kOrange:
        return colors.orange;
    case BallColor::kRed:
        return colors.red;
    case BallColor::kViolet:
        return colors.violet;
    default:
        return colors.white;
    }
}

void GameManager::Replay() {
    // The three replays differ only in the action they store before the same reload.
    DataManager::SetNextAction(DataManager::Action::NORMAL);
    ReloadScene();
}

void GameManager::ReplayWithBooster() {
    DataManager::SetNextAction(DataManager::Action::REPLAY_WITH_BOOSTER);
    ReloadScene();
}

void GameManager::StartWithBooster() {
    DataManager::SetNextAction(DataManager::Action::START_WITH_BOOSTER_AFTER_LOSE);
    ReloadScene();
}

// Called on its own, it leaves the stored next action as it was.
void GameManager::ReloadScene() {
    StartRoutine(DoReloadScene());
}

void GameManager::GoToNextLevel() {
    StartRoutine(DoGoToNextLevel());
}

void GameManager::BackToMap() {
    StartRoutine(DoBackToMap());
}

// Does not load the next level itself. It moves the saved current level on by one, say from 12 to
// 13, and then leaves by the same way as BackToMap(); the NEXT action is what tells the two apart.
Routine GameManager::DoGoToNextLevel() {
    DataManager::SetNextAction(DataManager::Action::NEXT);
    PlayerPrefUtils::SetInt(PlayerPrefConsts::PREFS_CURRENT_LEVEL, DataManager::SelectedLevel() + 1);
    PlayerPrefUtils::Save();
    co_await DoLeaveForMap();
}

Routine GameManager::DoBackToMap() {
    DataManager::SetNextAction(DataManager::Action::NORMAL);
    co_await DoLeaveForMap();
}

Routine GameManager::DoReloadScene() {
    co_await DoCloseLevel();
    Engine::Scenes::Load(SceneNames::kGamePlay);
}

Routine GameManager::DoLeaveForMap() {
    co_await DoCloseLevel();
    SoundManager::Instance().PlayHomeMusic();
    Engine::Scenes::Load(IsDungeonMode(DataManager::SelectedLevelMode()) ? SceneNames::kDungeon : SceneNames::kMap);
}

Routine GameManager::DoCloseLevel() {
    // The target screen gets a frame to cover the board before that is taken apart.
    GlobalUIManager::Instance().ShowTargetScreen();
    co_await NextFrame{};
    Reset();
}

// Runs while the scene still stands, one frame after the target screen was shown and before the
// next scene is loaded.
void GameManager::Reset() {
    // The pause menu belongs to the global UI and not to this scene, so the connection made in
    // Awake() has to be removed by hand.
    GlobalUIManager::Instance().pauseMenu->onPressedBack.Clear();
    m_TimeCounter->Stop();
    // A level can be left before the cannon has been set up, and then there is nothing of it to
    // take down.
    if (m_Cannon->HasInitialized())
        m_Cannon->HandleDestroy();
    m_Board->Reset();
}

void GameManager::HandleOnPressedBack() {
    m_Board->ShowQuitPopup();
}

void GameManager::ShowLevelInfoPopup() {
    const Ref<ScreenManager> popups = GlobalUIManager::Instance().PopupManager();
    const LevelData& level = *m_Board->GetLevelData();
    // Configured before it is added, so that it opens with this level's target already in place.
    popups->GetScreenByName<LevelSelectGUIPopup>(LevelSelectGUIPopup::kName)
        .Configure(static_cast<int>(level.targetBallType), level.targetBallAmount);
    popups->AddPopup(LevelSelectGUIPopup::kName);
}

// `completed` is handed on only if the shop opens. Offline it is dropped without being called, so
// nothing may depend on it running.
void GameManager::OpenShop(Action completed) {
    if (!InternetChecker::instance()->InternetChecking()) {
        GUINoConnectionPopup::Open();
        return;
    }
    GUIShopPopup::Open(std::move(completed));
}

void GameManager::UseBooster(BoosterIndexEnum boosterIndex) {
    m_Board->UseBooster(boosterIndex);
}

// The cannon carries out this booster and UseSwap3(), so the board's booster display has to be
// refreshed here. UseBooster() leaves everything to the board.
void GameManager::UseExtendAim() {
    m_Cannon->Display()->Aim()->UseBoosterLongAim();
    m_Board->Display()->UpdateBoosters();
}

void GameManager::UseSwap3() {
    m_Cannon->Ammo()->UseSwap3Balls();
    m_Board->Display()->UpdateBoosters();
}

void GameManager::PopTheDeathBubble(Ref<PumpkinAnimation> animation) {
    m_Board->PopTheDeathBubble(animation);
}

void GameManager::EnableTouch(bool enable) {
    m_Cannon->Input()->EnableTouch(enable);
}

void GameManager::EaseTimeScale(float toTimeScale, Action onComplete) {
    StartRoutine(DoEaseTimeScale(toTimeScale, std::move(onComplete)));
}

Routine GameManager::DoEaseTimeScale(float toTimeScale, Action onComplete) {
    namespace Time = Engine::Time;
    // The gap has to stay larger than the step, or the loop below would not run and the ease would
    // shrink to a single jump.
    constexpr float kStartingGap = 0.5f;
    constexpr float kStep = 0.3f;
    constexpr float kSecondsPerStep = 0.05f;

    // Jumps to half a unit from the target, on the side the scale comes from, so the ease takes
    // equally long for any distance. Going from 1 to 0, the scale becomes 0.5, then 0.2, and 0.05
    // seconds later 0.
    Time::SetScale(toTimeScale > Time::Scale() ? toTimeScale - kStartingGap : toTimeScale + kStartingGap);
    while (std::abs(toTimeScale - Time::Scale()) > kStep) {
        Time::SetScale(Time::Scale() + std::copysign(kStep, toTimeScale - Time::Scale()));
        // Real seconds, since a wait in game time would stretch with the very scale that is being
        // changed, and stand still at 0.
        co_await RealSeconds{kSecondsPerStep};
    }
    // The loop stops within one step of the target, so it never overshoots, and this line closes
    // the rest exactly.
    Time::SetScale(toTimeScale);
    Invoke(onComplete);
}

} // namespace Zorvik
