// The manager of the level scene: it steps the board and the cannon, ends the level, and leaves the scene.
//
// Winning and losing are in game_manager_ending.cpp.
#pragma once

#include "board/turn/task_state.h"
#include "core/base_behaviour.h"

#include <string>

class BallStats;
class BallsConfigure;
class GameConfigures;
class PumpkinAnimation;
class UserTypeHandler;
enum class BoosterIndexEnum;
struct BoosterConfigures;
struct ColorConfigureSO;

namespace Zorvik::Board {
class BoardManager;
}
namespace Zorvik::Cannon {
class CannonManager;
}

namespace Zorvik {

class TimeCounter;

enum class GameState { StartUp, Playing, Lose, Win };

class GameManager : public BaseBehaviour {
public:
    // Empty outside a level.
    static Ref<GameManager> s_Instance();

    GameManager(Ref<Zorvik::Board::BoardManager> board, Ref<Zorvik::Cannon::CannonManager> cannon,
                Ref<TimeCounter> timeCounter, Ref<UserTypeHandler> userTypeHandler);

    void Awake() override;
    void Start() override;
    void Update() override;

    GameState State() const { return m_State; }
    Ref<Zorvik::Board::BoardManager> Board() const { return m_Board; }
    Ref<Zorvik::Cannon::CannonManager> Cannon() const { return m_Cannon; }

    BallsConfigure& GetBallConfigures() const;
    const GameConfigures& GetGameConfigures() const;
    const BoosterConfigures& GetBoosterConfigures() const;
    const ColorConfigureSO& GetColorConfigures() const;
    // The colour of a ball's trail and aim line.
    static Color GetColorByBallStats(const BallStats& ballStats);

    // A level ends once: whichever comes first holds.
    void Win();
    void Lose();
    // The level's stored score as it was before this play could replace it.
    int BestScoreBeforePlay() const { return m_bestScoreBeforePlay; }
    // Adds the won level to the running events.
    void HandleEventsAndQuests();

    // The ways out of the scene.
    void Replay();
    void ReplayWithBooster();
    void StartWithBooster();
    void ReloadScene();
    void GoToNextLevel();
    void BackToMap();

    void HandleOnPressedBack();
    void ShowLevelInfoPopup();
    // Offline it shows the no-connection popup instead.
    void OpenShop(Action completed);
    void UseBooster(BoosterIndexEnum boosterIndex);
    void UseExtendAim();
    void UseSwap3();
    void PopTheDeathBubble(Ref<PumpkinAnimation> animation);
    void EnableTouch(bool enable);
    // In a few steps of real time.
    void EaseTimeScale(float toTimeScale, Action onComplete = {});

private:
    void StartUp();
    int Score() const;

    void LoseGame();
    Routine DoLoseGame();
    Routine ShowingLosePopup();
    void WinGame();
    Routine DoWinGame();
    void RecordWin();
    Routine ShowingWinPopup();
    Routine ShowAds(std::string screen);

    Routine DoReloadScene();
    Routine DoGoToNextLevel();
    Routine DoBackToMap();
    Routine DoLeaveForMap();
    Routine DoCloseLevel();
    void Reset();
    static Routine DoEaseTimeScale(float toTimeScale, Action onComplete);

    Ref<Zorvik::Board::BoardManager> m_Board;
    Ref<Zorvik::Cannon::CannonManager> m_Cannon;
    Ref<TimeCounter> m_TimeCounter;
    Ref<UserTypeHandler> m_UserTypeHandler;
    GameState m_State = GameState::StartUp;
    int m_bestScoreBeforePlay = 0;
    // Working once the level's ending has begun.
    Zorvik::Board::TaskState m_TaskState = Zorvik::Board::TaskState::Idle;
};

} // namespace Zorvik
