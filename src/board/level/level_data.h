// One level in memory: its cells, moves, star scores, colours, target and booster settings.
#pragma once

#include "board/model/ball_group.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class LevelData {
public:
    enum class QuestType : std::int32_t { Rescue = 0, Defeat = 1, Collect = 2 };

    /// Readers refuse a grid beyond these, which no real level comes near.
    static constexpr int kMaxRows = 1000;
    static constexpr int kMaxColumns = 99;

    LevelData(int rows, int cols);

    /// Back to an empty level of this size with every setting at its default.
    void Initialize(int rows, int cols) { *this = LevelData(rows, cols); }

    int Rows() const { return m_rows; }
    /// Columns are half a ball wide: a cell exists only where row + column is even.
    int Columns() const { return m_cols; }
    int BallsInRow() const { return (m_cols + 1) / 2; }
    QuestType Type() const { return m_questType; }
    void SetType(QuestType type) { m_questType = type; }
    const std::string& Name() const { return m_questName; }
    void SetName(std::string name) { m_questName = std::move(name); }

    /// Entries keep their flat index, whatever the new column count.
    void ResizeBallArray(int rows, int cols);
    void ClearBallArray();
    void AddBallAtIndex(std::shared_ptr<BallGroup> ballGroup, int index);
    void RemoveBallAtIndex(int index);
    int GetRowWithIndex(int index) const { return index / m_cols; }
    int GetColWithIndex(int index) const { return index % m_cols; }

    /// Adds a colour to `colorIndexArray` unless it is there already.
    void AddColor(int color);

    /// Row by row; null for an empty cell. A ball of several cells is the same object in each.
    std::vector<std::shared_ptr<BallGroup>> ballArray;
    /// The colours on the board, kept up to date after every shot.
    std::vector<int> colorIndexArray;
    int colorRandomAmount = 5;
    int availableBallAmount = 20;
    std::array<int, 3> goalPointArray{100, 200, 300};
    /// One entry per booster slot; 0 locks it.
    std::array<int, 4> usableBoosterArray{1, 1, 1, 1};
    /// The first ammo balls: colour + 1, or 0 for a free choice.
    std::vector<int> ballColorsInQueue;
    std::vector<BallType> preloadBoosterBallType;
    int targetBallAmount = 5;
    BallType targetBallType = BallType::QuestFlumo;
    BallType boosterTypeInGUI = BallType::RandomBooster;
    std::vector<BallType> comboBoosterRewards;

private:
    int m_rows;
    int m_cols;
    QuestType m_questType = QuestType::Rescue;
    std::string m_questName;
};
