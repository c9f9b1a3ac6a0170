// Runs the board of one level as a state machine of turns:
//
//     StartUp -> Moving -> PrePlay -> Aiming -> Popping -> Moving -> ItemsTransforming -> WaitingForNextTurn
//                                       ^------------------------------------------------------'
//
// Every state but Moving is one routine, which ends by naming the next state. The machine and the level's opening are
// in board_manager.cpp, the phases of a turn in board_manager_turn.cpp, and the offers and questions that interrupt
// play in board_manager_offers.cpp.
#pragma once

#include "board/boosters/booster_inventory.h"
#include "board/turn/task_state.h"
#include "core/base_behaviour.h"

#include <optional>

class BallStats;
class BaseBallView;
class BoardGUIManager;
class BoardLogic;
class BoardMover;
class BoardScaler;
class BoardSpawner;
class CameraMover;
class ComboController;
class LevelData;
class MainCharacter;
class MoreBallsBagController;
class PumpkinAnimation;
class RescueCharacterSpawner;
class TutorialMaskController;
struct EventPrefsAttribute;

namespace Zorvik {
class GameManager;
}
namespace Zorvik::Cannon {
class CannonAmmo;
class CannonManager;
} // namespace Zorvik::Cannon

namespace Zorvik::Board {

class BoardLoader;

enum class BoardState { Inactive, StartUp, PrePlay, Aiming, Popping, Moving, ItemsTransforming, WaitingForNextTurn };

class BoardManager : public BaseBehaviour {
public:
    // Finds its colleagues on its own node and loads the level.
    void Init(GameManager& manager);
    // One step of the machine.
    void HandleUpdate();
    // Before the scene is left.
    void Reset();
    void ResetProperties();
    void RemoveEvents();

    BoardState State() const { return m_State; }
    bool HasInitialized() const { return m_hasInitialized; }
    // Aiming, with no shot under way and the level still open.
    bool IsWaitingForShot() const;

    // All empty until Init.
    Ref<BoardLogic> Logic() const { return m_logic; }
    Ref<BoardScaler> Scaler() const { return m_scaler; }
    Ref<BoardSpawner> Spawner() const { return m_spawner; }
    Ref<BoardLoader> Loader() const { return m_loader; }
    Ref<BoardGUIManager> Display() const { return m_display; }
    Ref<Zorvik::Cannon::CannonManager> Cannon() const { return m_cannon; }
    Ref<Zorvik::Cannon::CannonAmmo> Ammo() const { return m_ammo; }
    Ref<ComboController> GetComboController() const { return m_comboController; }
    // Null until the level is loaded.
    std::shared_ptr<LevelData> GetLevelData() const;
    // Throws until the board is built.
    BoosterInventory& Inventory() { return m_inventory.value(); }

    Ref<TutorialMaskController> TutorialController() const { return m_TutorialMaskController; }
    Ref<RescueCharacterSpawner> CharacterSpawner() const { return m_RescueCharacterSpawner; }
    Ref<MoreBallsBagController> MoreBallsBag() const { return m_MoreBallsBag; }

    // The cannon's reports. Without `hittedValidBall` the shot has no cell to land in.
    void HoldAim();
    void Fire(Ref<BaseBallView> hasJustShootedBallView, bool hittedValidBall);
    void HitTheTarget() { m_HittedTheTarget = true; }

    void ShowMoreMoves();
    void ShowQuitPopup();
    void UseBooster(BoosterIndexEnum boosterIndex);
    // A negative amount takes moves away.
    void ChangeAmmoWithAnimation(int amount);
    void PopTheDeathBubble(Ref<PumpkinAnimation> animation);

    Signal<> onShowMoreBalls;
    // Aiming may begin.
    Signal<> onStartGame;
    Signal<> onShownObjective;
    // Raised by the drum itself.
    Signal<Ref<BaseBallView>> onHitDrumBall;

    // Set by the loader for a streak's rewards, and granted at the end of start-up.
    bool rewardedExtendAim = false;
    bool rewardedSwap3 = false;

    // Wired by the scene.
    Ref<TutorialMaskController> m_TutorialMaskController;
    Ref<MainCharacter> m_MainCharacter;
    Ref<MoreBallsBagController> m_MoreBallsBag;
    Ref<RescueCharacterSpawner> m_RescueCharacterSpawner;

private:
    // The streak that this level can add to or break; null when there is none.
    static std::shared_ptr<EventPrefsAttribute> StreakAtStake();

    void Run(Routine (BoardManager::*routine)());
    void Moving();
    void GoTo(BoardState state) { GoTo(state, state); }
    void GoTo(BoardState state, BoardState nextState);
    bool IsLevelOpen() const;

    Routine DoStartup();
    void AddEvents();
    void GrantForLevel(BallType boosterType);
    Routine DoPrePlay();
    Routine ShowObjective();
    Routine ShowUnlockChest(BallType rewardedBoosterType);
    Routine ShowStreakEventReward();

    void HandleLoadedBall(const BallStats& ballStats);
    void HandleAmmoChanged();
    void OfferBagWhenLow();
    void MatchBoosterSlotsToLoadedBall();
    void HandleChangeScore(float score);
    void HandleShowHighlightScore(float score, Vec2 position, float waitDuration);
    void HandleOnGotTargetBall(int collectedAmount, Vec2 ballPosition);
    void HandleWaitingForWining();

    Routine DoAiming();
    Routine DoPopping();
    Routine MoveCameraToTargetBall();
    Routine PopAndDropBalls();
    void DropBalls();
    Routine MoveCameraBack();
    Routine WaitForCompletingCombo();
    Routine DoItemsTransforming();
    Routine TriggerAllTransformableBalls();
    Routine DoWaitingForNextTurn();
    Routine HandleWin();
    Routine HandleLose();

    Routine HandleOutOfMove();
    void HandleOutOfMoveScripts();
    Routine ShowBonusMoves(int moves);
    Routine DoShowMoreMoves();
    Routine WaitingDeathBubble();
    Routine DoShowQuitPopup();
    void DoUseBooster(BoosterIndexEnum boosterIndex);
    void DoShowBoosterShop(BoosterIndexEnum boosterIndex);

    Ref<GameManager> m_GameManager;
    Ref<CameraMover> m_CameraMover;
    Ref<BoardMover> m_BoardMover;
    Ref<BoardLogic> m_logic;
    Ref<BoardScaler> m_scaler;
    Ref<BoardSpawner> m_spawner;
    Ref<BoardLoader> m_loader;
    Ref<BoardGUIManager> m_display;
    Ref<Zorvik::Cannon::CannonManager> m_cannon;
    Ref<Zorvik::Cannon::CannonAmmo> m_ammo;
    Ref<ComboController> m_comboController;
    std::optional<BoosterInventory> m_inventory;

    bool m_hasInitialized = false;
    TaskState m_TaskState = TaskState::Idle;
    BoardState m_State = BoardState::Inactive;
    // Where Moving goes on to.
    BoardState m_NextState = BoardState::Inactive;

    // Empty after a miss.
    Ref<BaseBallView> m_HasJustShootedBallView;
    bool m_HasFired = false;
    bool m_HittedTheTarget = false;
    bool m_HasPoppedDeathBubble = false;
    bool m_AnimatingDeathBubble = false;
    bool m_LoseByDeathBubble = false;

    // Purchases in this level, which set the price of the next.
    int m_ShownMoreMovesTime = 0;
    int m_ShownOutOfMoveTime = 0;
    int m_ShownDeathBubbleTime = 0;
};

} // namespace Zorvik::Board
