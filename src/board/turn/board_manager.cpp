// The state machine itself, the level's opening, and the handlers of the ammo's and the grid's events.
#include "board/turn/board_manager.h"

#include "balls/rescue/rescue_character_spawner.h"
#include "board/cannon/cannon_ammo.h"
#include "board/cannon/cannon_manager.h"
#include "board/combo/combo_controller.h"
#include "board/flow/game_manager.h"
#include "board/grid/board_logic.h"
#include "board/level/board_loader.h"
#include "board/level/level_data.h"
#include "board/settings/booster_configures.h"
#include "board/stage/board_mover.h"
#include "board/stage/camera_mover.h"
#include "board/view/base_ball_view.h"
#include "board/view/board_scaler.h"
#include "board/view/board_spawner.h"
#include "characters/main_character.h"
#include "characters/more_balls_bag_controller.h"
#include "core/audio/sound_manager.h"
#include "core/persistence/data_manager.h"
#include "core/remote_config/records/more_moves_configures.h"
#include "core/remote_config/remote_config_manager.h"
#include "core/reply.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/cover.h"
#include "events/event_remote_configures.h"
#include "level_ui/board_gui_manager.h"
#include "tutorial/tutorial_mask_controller.h"
#include "ui/global/global_ui_manager.h"

#include <algorithm>

namespace Zorvik::Board {

namespace {
namespace Log = Engine::Log;

constexpr int kFramesPerSecond = 60;
constexpr std::string_view kExtraBallsReward = "extra_bubbles";
} // namespace

// The cannon must already have its ammo, and the other parts must sit on this node, before this
// runs. It ends by naming StartUp, so the rest of the set-up happens in DoStartup once
// HandleUpdate is called.
void BoardManager::Init(GameManager& manager) {
    m_GameManager = manager;
    m_cannon = manager.Cannon();
    m_ammo = m_cannon->Ammo();

    const Node& node = GetNode();
    m_loader = node.Get<BoardLoader>();
    m_logic = node.Get<BoardLogic>();
    m_scaler = node.Get<BoardScaler>();
    m_spawner = node.Get<BoardSpawner>();
    m_display = node.Get<BoardGUIManager>();
    m_CameraMover = node.Get<CameraMover>();
    m_BoardMover = node.Get<BoardMover>();
    m_comboController = node.Get<ComboController>();

    m_loader->Init(this);
    // The data need not be there when this returns; DoStartup waits for it.
    m_loader->LoadLevel();
    m_MainCharacter->Configure("default");
    m_MoreBallsBag->Configure();

    m_hasInitialized = true;
    GoTo(BoardState::StartUp);
}

std::shared_ptr<LevelData> BoardManager::GetLevelData() const {
    return m_loader ? m_loader->levelData : nullptr;
}

bool BoardManager::IsLevelOpen() const {
    return m_GameManager && m_GameManager->State() == GameState::Playing;
}

bool BoardManager::IsWaitingForShot() const {
    // m_HasFired covers the time in which a shot is already under way while the state is still
    // Aiming.
    return IsLevelOpen() && m_State == BoardState::Aiming && !m_HasFired;
}

std::shared_ptr<EventPrefsAttribute> BoardManager::StreakAtStake() {
    const EventInstance streak = RemoteConfigManager::Instance().EventConfigures().GetStreakEventAttribute();
    // A streak with no progress has nothing to lose, and modes other than NORMAL do not touch it.
    const bool counts = streak && streak->progress > 0 && DataManager::SelectedLevelMode() == LevelMode::NORMAL;
    return counts ? streak : nullptr;
}

// Called repeatedly, it starts the routine of the current state once and then leaves it to run.
// Moving is the exception: it has no routine and is polled on every call, because BoardMover keeps
// the progress.
void BoardManager::HandleUpdate() {
    switch (m_State) {
    case BoardState::Inactive:
        break;
    case BoardState::StartUp:
        Run(&BoardManager::DoStartup);
        break;
    case BoardState::PrePlay:
        Run(&BoardManager::DoPrePlay);
        break;
    case BoardState::Aiming:
        Run(&BoardManager::DoAiming);
        break;
    case BoardState::Popping:
        Run(&BoardManager::DoPopping);
        break;
    case BoardState::Moving:
        Moving();
        break;
    case BoardState::ItemsTransforming:
        Run(&BoardManager::DoItemsTransforming);
        break;
    case BoardState::WaitingForNextTurn:
        Run(&BoardManager::DoWaitingForNextTurn);
        break;
    }
}

void BoardManager::Run(Routine (BoardManager::*routine)()) {
    if (m_TaskState == TaskState::Working)
        return;
    // Set before the start. If a routine ran straight through to GoTo, setting it afterwards would
    // overwrite the Idle that GoTo left, and no further state would ever start.
    m_TaskState = TaskState::Working;
    StartRoutine((this->*routine)());
}

// Ends the current state. Idle lets the next HandleUpdate start the new one, so a routine should
// call this as its last act; anything after it could overlap with the next state. `nextState` is
// read only by Moving.
void BoardManager::GoTo(BoardState state, BoardState nextState) {
    m_State = state;
    m_NextState = nextState;
    m_TaskState = TaskState::Idle;
}

// Takes three kinds of call: the first starts the scroll, the following ones wait, and the last
// moves on to m_NextState. m_TaskState stays Idle throughout, so the next state can start at once.
void BoardManager::Moving() {
    switch (m_BoardMover->State()) {
    case BoardMover::BoardMoverState::IDLE:
        // Off for as long as the balls are scrolling; the REACHED branch turns them on again.
        m_logic->EnableColliders(false);
        m_BoardMover->MoveToTop(m_logic->Rows());
        break;
    case BoardMover::BoardMoverState::MOVING:
        break;
    case BoardMover::BoardMoverState::REACHED:
        m_logic->EnableColliders(true);
        // Without this the next Moving would find REACHED still set and skip its scroll.
        m_BoardMover->Reset();
        m_State = m_NextState;
        break;
    }
}

// Builds the level in order of dependence: data, scale and grid, then the balls, then everything
// that reads the finished board. It leaves through Moving, so the balls scroll into place before
// PrePlay.
Routine BoardManager::DoStartup() {
    Log::Debug("==> Handle StartUp");
    while (!m_loader->IsDataLoaded())
        co_await NextFrame{};
    const std::shared_ptr<LevelData> level = GetLevelData();
    // Loading can finish without a level. Returning without GoTo leaves the task Working, so the
    // machine rests while the game goes back to the map.
    if (!level) {
        Log::Error("Level {} could not be loaded; going back to the map", DataManager::SelectedLevel());
        m_GameManager->BackToMap();
        co_return;
    }

    // Comes before the scroll at the end of start-up, since BoardMover takes its row heights from
    // the scaler.
    m_scaler->Initialize(level->BallsInRow());
    m_logic->Configure(level);
    co_await NextFrame{};

    m_spawner->Initialize();
    // A Reply is handed to the callee and then awaited, which turns a callback into a pause in
    // this routine.
    const Reply<> built;
    m_spawner->SpawnLevel(level, built);
    co_await built;

    // From here on Inventory() no longer throws. It has to exist before AddEvents, because
    // HandleAmmoChanged uses it, and Reset takes its presence as the sign that the level was set
    // up.
    m_inventory.emplace(level->boosterTypeInGUI).ConfigureLockBoosterState(level->usableBoosterArray);
    m_display->Configure(*this);
    m_cannon->Init();
    m_ammo->SpawnBallQueue();
    if (DataManager::SelectedLevelMode() == LevelMode::NORMAL)
        m_TutorialMaskController->Configure();
    m_comboController->Configure();
    m_CameraMover->Configure();
    // Connected after the queue has been spawned, so signals raised while it fills do not reach
    // the handlers.
    AddEvents();

    // Granted only now, because GrantForLevel needs the inventory.
    if (rewardedExtendAim)
        GrantForLevel(BallType::BoosterLongAim);
    if (rewardedSwap3)
        GrantForLevel(BallType::BoosterSwap3Balls);

    Engine::Time::SetTargetFrameRate(kFramesPerSecond);
    co_await Engine::UntilCoversMayOpen{};
    m_display->HideTargetScreen();
    GoTo(BoardState::Moving, BoardState::PrePlay);
}

// Only these two boosters last for a level; the others are balls, which go straight into the cannon.
void BoardManager::GrantForLevel(BallType boosterType) {
    if (boosterType == BallType::BoosterLongAim) {
        Inventory().GotRewardedBooster(BoosterIndexEnum::ExtendAim);
        m_GameManager->UseExtendAim();
    } else if (boosterType == BallType::BoosterSwap3Balls) {
        Inventory().GotRewardedBooster(BoosterIndexEnum::Swap3);
        m_GameManager->UseSwap3();
    }
}

// Plays the opening one step at a time: the ready-go message, the objective with any chest, then
// the streak's rewards. Each is awaited, so they never overlap, and Aiming is named only after
// onStartGame has been raised.
Routine BoardManager::DoPrePlay() {
    Log::Debug("==> Handle PrePlay");
    m_cannon->ScanColor();
    SoundManager::Instance().PlayReadyGo();
    const Reply<> readyGo;
    m_display->ShowReadyGoMessage(readyGo);
    co_await readyGo;

    co_await ShowObjective();
    Log::Debug("* Show Streak Event Reward");
    co_await ShowStreakEventReward();

    co_await EndOfFrame{};
    GlobalUIManager::Instance().ShowPauseMenu(m_scaler->FocusOffsetX());
    onStartGame();
    GoTo(BoardState::Aiming);
}

Routine BoardManager::ShowObjective() {
    Log::Debug("* Show objective");
    SoundManager::Instance().PlayMissionStart(GetLevelData()->targetBallType);
    const Reply<> shown;
    // Answers with three values: how the popup ended, which booster it offered, and whether that
    // booster is unlimited.
    const Reply<GUIObjectivePopup::State, BallType, bool> closed;
    m_display->ShowObjectivePopup(shown, closed);

    // Awaited apart from `closed`, so that listeners to onShownObjective hear of the popup while
    // it is still open.
    co_await shown;
    Log::Debug("Objective: Shown callback");
    onShownObjective();

    co_await closed;
    const auto [state, boosterType, isUnlimited] = closed.All();
    const bool isRewarded = state == GUIObjectivePopup::State::Reward;
    Log::Debug("Objective: Animation ended callback");
    Log::Debug("Objective: State: {}", isRewarded ? "Reward" : "Close");
    if (!isRewarded)
        co_return;

    Log::Debug("* Show Unlock Chest");
    co_await ShowUnlockChest(boosterType);
    if (isUnlimited) {
        // The popup gives a kind but the inventory wants an id, so the booster table translates
        // between them.
        Inventory().SetUnlimitedState(m_GameManager->GetBoosterConfigures().GetBoosterByType(boosterType).id, true);
        m_display->UpdateBoosters();
    }
}

Routine BoardManager::ShowUnlockChest(BallType rewardedBoosterType) {
    const Reply<> opened;
    m_display->ShowUnlockChest(rewardedBoosterType, opened);
    // The booster is granted only once the chest has opened. Kinds other than the long aim and the
    // three-ball swap pass through GrantForLevel without effect.
    co_await opened;
    GrantForLevel(rewardedBoosterType);
}

Routine BoardManager::ShowStreakEventReward() {
    if (const EventInstance streak = StreakAtStake()) {
        const Reply<> shown;
        m_display->ShowStreakBoosterReward(streak->rewards, shown);
        co_await shown;

        // Extra balls are the one reward handled here by name: an entry with amount 3 adds 3
        // moves. Only the first such entry counts.
        const auto extraBalls = std::ranges::find(streak->rewards, kExtraBallsReward, &EventRewardData::name);
        if (extraBalls != streak->rewards.end()) {
            ChangeAmmoWithAnimation(extraBalls->amount);
            m_display->ShowChangeAmmoText(*extraBalls, m_ammo->reloadButtonTransform->Position());
        }
    }
    co_await NextFrame{};
}

// Every connection made here has its counterpart in RemoveEvents; add to both together.
void BoardManager::AddEvents() {
    m_ammo->onLoadedBall.Connect(this, &BoardManager::HandleLoadedBall);
    m_ammo->onAmmoChanged.Connect(this, &BoardManager::HandleAmmoChanged);
    m_logic->onChangeScore.Connect(this, &BoardManager::HandleChangeScore);
    m_logic->onShowHighlightScore.Connect(this, &BoardManager::HandleShowHighlightScore);
    m_logic->onGotTargetBall.Connect(this, &BoardManager::HandleOnGotTargetBall);
    m_logic->onWaitingForWinning.Connect(this, &BoardManager::HandleWaitingForWining);
}

void BoardManager::RemoveEvents() {
    // Both references are empty until Init, so this may be called on a board that was never set
    // up.
    if (m_ammo) {
        m_ammo->onLoadedBall.Disconnect(this);
        m_ammo->onAmmoChanged.Disconnect(this);
    }
    if (m_logic) {
        m_logic->onChangeScore.Disconnect(this);
        m_logic->onShowHighlightScore.Disconnect(this);
        m_logic->onGotTargetBall.Disconnect(this);
        m_logic->onWaitingForWinning.Disconnect(this);
    }
}

void BoardManager::HandleLoadedBall(const BallStats& /*ballStats*/) {
    m_cannon->UpdateEffect();
}

void BoardManager::HandleAmmoChanged() {
    // Changes of ammo outside play neither offer the bag nor touch the booster slots.
    if (!IsLevelOpen())
        return;
    OfferBagWhenLow();
    MatchBoosterSlotsToLoadedBall();
    m_display->UpdateBoosters();
}

void BoardManager::OfferBagWhenLow() {
    // The number of earlier purchases selects the offer, so each purchase can bring different
    // terms. No offer means the bag stays away.
    const MoreMovesConfig* offer =
        RemoteConfigManager::Instance().RM_MMConfigures().GetTurnConfigure(m_ShownMoreMovesTime);
    // The bag counts as shown while it is in IDLE. With remainBubbles at 5, it appears at 5 balls
    // or fewer but not at 6, and a bag already there is not animated again.
    const bool isShown = m_MoreBallsBag->State() == MoreBallsBagController::BagState::IDLE;
    if (offer && !isShown && m_ammo->BallAmount() <= offer->remainBubbles) {
        m_MoreBallsBag->AnimateAppear();
        onShowMoreBalls();
    }
}

void BoardManager::MatchBoosterSlotsToLoadedBall() {
    using Zorvik::Cannon::BallUsageType;
    BoosterInventory& inventory = Inventory();
    const BallUsageType usage = m_ammo->LoadedBallUsageType();
    // An ordinary ball frees all the slots. Any other ball locks them, so that a second booster
    // cannot be used on top of it.
    if (usage == BallUsageType::NORMAL) {
        inventory.EnableAllBoosters();
        return;
    }

    inventory.DisableAllBoosters();
    const Ref<BaseBallView> ball = m_ammo->LoadedBall();
    // Only a bought ball has a slot to mark as USING; for other special balls all slots stay
    // disabled.
    if (usage != BallUsageType::BUY || !ball)
        return;
    if (ball->Type() == BallType::BoosterRainbow)
        inventory.SetState(BoosterIndexEnum::Rainbow, BoosterState::USING);
    else if (ball->Type() == inventory.RandomBoosterType())
        inventory.SetState(BoosterIndexEnum::RandomBooster, BoosterState::USING);
}

void BoardManager::HandleChangeScore(float score) {
    m_display->UpdateScore(score);
}

void BoardManager::HandleShowHighlightScore(float score, Vec2 position, float waitDuration) {
    m_display->ShowHighlightScore(score, position, waitDuration);
}

void BoardManager::HandleOnGotTargetBall(int collectedAmount, Vec2 ballPosition) {
    m_display->UpdateTargetProgress(collectedAmount);
    m_display->ShowGUIFlyingTargetIcon(GetLevelData()->targetBallType, ballPosition);
}

void BoardManager::HandleWaitingForWining() {
    // The praise is shown only if the cannon's combo effect is still running when the win is
    // reported.
    if (m_cannon->IsShowingComboEffect())
        m_display->ShowYouAreTheBest();
}

void BoardManager::Reset() {
    ResetProperties();
    // A level that did not load has set nothing up.
    if (!m_inventory)
        return;
    // Reached only with an inventory, which DoStartup creates after the board is built.
    m_display->Reset();
    m_MainCharacter->Reset();
    m_comboController->Reset();
    m_RescueCharacterSpawner->Reset();
    m_spawner->Reset();
    RemoveEvents();
}

// Clears only the flags of the shot and the death bubble. The purchase counters and the machine's
// own state are left as they are.
void BoardManager::ResetProperties() {
    m_HasFired = false;
    m_HittedTheTarget = false;
    m_HasPoppedDeathBubble = false;
    m_AnimatingDeathBubble = false;
    m_LoseByDeathBubble = false;
}

} // namespace Zorvik::Board
