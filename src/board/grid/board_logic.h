// The cells of the honeycomb and its rules: where a shot lands, what it destroys and what falls afterwards.
//
// Columns are half a ball wide and a cell's index is row x Cols() + column. A cell exists where row + column is even,
// which, the column count being odd, is at the even indices. Row 0 hangs from the roof.
#pragma once

#include "board/grid/goal_inspector.h"
#include "board/grid/score_system.h"
#include "board/model/damage_attribute.h"
#include "board/view/transform_end_of_turn.h"
#include "core/base_behaviour.h"

#include <memory>
#include <vector>

class BaseBallView;
class LevelData;

enum class BoardLogicState { IDLE, PROCESSING };

class BoardLogic : public BaseBehaviour {
public:
    using Views = std::vector<Ref<BaseBallView>>;
    using Cells = std::vector<int>;

    static constexpr int kNoCell = -1;

    /// Starts the score and the goal afresh. The cells are filled by the spawner.
    void Configure(std::shared_ptr<LevelData> levelData);
    void Reset() { RemoveEvent(); }
    void RemoveEvent();

    BoardLogicState State() const { return m_state; }
    LevelData& LevelInfo() const { return *m_levelData; }
    ScoreSystem& ScoreHandler() { return m_scoreSystem; }
    const ScoreSystem& ScoreHandler() const { return m_scoreSystem; }
    GoalInspector& GoalHandler() { return m_goalInspector; }
    const GoalInspector& GoalHandler() const { return m_goalInspector; }

    // The grid.

    int Rows() const { return m_rows; }
    int Cols() const { return m_cols; }
    Views& BallViews() { return m_ballViews; }
    const Views& BallViews() const { return m_ballViews; }
    void SetBallViews(Views views) { m_ballViews = std::move(views); }
    int CellCount() const { return static_cast<int>(m_ballViews.size()); }
    /// Empty for an empty cell and for an index outside the grid.
    Ref<BaseBallView> BallAt(int index) const;
    /// Every ball once, in cell order.
    Views Balls() const;

    void AddRows(int addRows);
    /// Resizes the cell array and leaves Rows() alone.
    void ResizeBoard(int newRows);
    void EnableColliders(bool enable);

    /// The cells at that distance, occupied or not, clockwise from the upper left. With `onlyValidColumn` the cells
    /// below the last row are listed too.
    Cells GetNeighboursByRound(int index, int roundIndex, bool onlyValidColumn = false) const;
    Cells GetBallIndexByRow(int row) const;
    bool CheckIfValidColumn(int col) const { return col >= 0 && col < m_cols; }
    static bool CheckValidBallIndex(int row, int col, int rows, int cols);
    static bool CheckValidColumn(int row, int col, int rows, int cols);
    Ref<BaseBallView> FindBottomBallByType(BallType type) const;
    Ref<BaseBallView> FindBottomBallByShield(ShieldType shieldType) const;
    Vec2 GetOffsetStartEndPositionExplodeByRocket() const;

    /// The free cell in which a shot comes to rest, possibly in the row below the grid. kNoCell when the ball that was
    /// hit has no free neighbour: the shot is then a miss.
    int GetBallIndexAfterShoot(int hittedBallIndex, Vec2 hitPoint, Vec2 hittedBallPos) const;

    // Damage. These write when and how each ball is hit; a listed ball without damage is not destroyed.

    Cells FindDamagedBalls(int index, int targetSubtype);
    Cells FindDamagedBallsByMatching(int index, const std::vector<int>& targetSubtypeArray, int numColorBallsMinimum,
                                     float startTime, bool isUsingRainbow);
    Cells FindDamagedBallsByBooster(int index);
    /// Without `willCheckIfBallCanPop` these three list the whole area and write nothing.
    Cells GetDamagedBallsInAreaExploding(int ballIndex, float startTime, bool willCheckIfBallCanPop);
    Cells GetDamagedBallsInVerticalExploding(int ballIndex, float startTime, bool willCheckIfBallCanPop);
    Cells GetDamagedBallsInHorizontalExploding(int ballIndex, float startTime, bool willCheckIfBallCanPop);
    Cells GetDamagedBallsByRainbowBooster(int ballIndex, float startTime);
    /// What that rainbow would take from this free cell. Leaves no trace on the board.
    Cells PreviewRainbowBooster(int ballIndex, BaseBallView& rainbow);
    static bool CheckIfBallCanPopByBooster(Ref<BaseBallView> ballView);

    // A turn, in the order of its calls.

    /// Works out over the next frames what pops and drops, while the ball still flies. State() tells when it is done.
    void HandleBallsAfterShooting(Ref<BaseBallView> ballView, int ballIndex);
    void SwayBalls(Vec2 hittedBallLocalPosition);
    void PopBalls();
    void DropBalls(float dropPositionY, float droppingDuration);
    /// Forgets the turn's damage, and that a clock ran out in it.
    void ResetBallPropertiesInBoard();
    /// Moves every ball that is left into the drop list.
    void HandleWin();

    Cells FindDropBalls();
    /// Takes the floating balls out of their cells.
    Views GetBallDropAfterShooting();
    /// Rebuilds the colour list and `transformableBalls`, and drops the empty rows after a pop.
    void RecalculateBoardAttribute();

    const Views& ShouldPopBalls() const { return m_shouldPopBalls; }
    const Views& ShouldDropBalls() const { return m_shouldDropBalls; }
    const Views& ShouldSwayBalls() const { return m_shouldSwayBalls; }
    bool CheckIfContainsMagicBall() const { return WillPop(BallType::MagicBall); }
    bool CheckIfContainsDarkBall() const { return WillPop(BallType::DarkPowerBall); }
    bool CheckIfContainsDeathBall() const { return WillPop(BallType::DeathBall); }
    bool CheckIfLostComboByClockBall() const { return m_lostComboByClockBall; }
    /// Counts or ends the combo by the number of balls about to pop.
    bool CheckIfGotCombo();

    // Score and goal.

    void AddScore(float score);
    void CalculateBabySaved(const BaseBallView& ballView);
    void HandleOnGotTargetBall(int collectedAmount, Vec2 ballPosition);
    int TargetSavedAmount() const { return m_targetSavedAmount; }
    int GetCurrentGainedStars() const;
    bool DidReachFinalTarget() const { return m_goalInspector.DidReachFinalTarget(); }

    /// The new total.
    Signal<float> onChangeScore;
    /// The score of one turn's pops, the centre of the popped balls and how long to wait before showing it.
    Signal<float, Vec2, float> onShowHighlightScore;
    Signal<int, Vec2> onGotTargetBall;
    /// The balls about to pop and drop will win the level.
    Signal<> onWaitingForWinning;

    std::vector<Ref<Zorvik::ITransformEndOfTurn>> transformableBalls;

private:
    struct Flood;
    struct BlastHit;

    Flood FloodFrom(int index, const std::vector<int>& colors, bool isPreview);
    std::vector<int> ColorsAround(int index) const;
    Cells Blast(const std::vector<BlastHit>& hits, DamageType type, bool writesDamage);
    Cells SetOffBooster(int index);
    Cells ControlledCells(const BaseBallView& ball) const;
    void ClearSearchMarks();

    Routine DoHandleBallsAfterShooting(Ref<BaseBallView> ballView, int ballIndex);
    Routine DoPopBalls();
    void RemoveDamagedBalls(Cells damaged);
    void RemoveLoneClouds();
    void RemoveRunOutClocks();
    void TakeOffBoard(const BaseBallView& ball);
    bool WillPop(BallType type) const;
    bool LosesOnlyShield(const Ref<BaseBallView>& ball) const;

    BoardLogicState m_state = BoardLogicState::IDLE;
    Views m_ballViews;
    std::shared_ptr<LevelData> m_levelData;
    ScoreSystem m_scoreSystem;
    GoalInspector m_goalInspector{BallType::QuestFlumo, 0};
    int m_rows = 0;
    int m_cols = 1;
    Views m_shouldPopBalls;
    /// Those of the pop list whose shield takes the hit.
    Views m_shieldedBalls;
    Views m_shouldDropBalls;
    Views m_shouldSwayBalls;
    Cells m_cloudBallIndexArray;
    bool m_lostComboByClockBall = false;
    int m_targetSavedAmount = 0;
};
