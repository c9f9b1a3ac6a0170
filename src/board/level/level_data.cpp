/*
 * Stores the grid as one flat vector, where a cell's index is row * columns + column.
 */
#include "board/level/level_data.h"

#include <algorithm>

LevelData::LevelData(int rows, int cols) : m_rows(rows), m_cols(cols) {
    ClearBallArray();
}

void LevelData::ResizeBallArray(int rows, int cols) {
    m_rows = rows;
    m_cols = cols;
    // Growing from 4 to 6 columns moves index 5 from row 1, column 1 to row 0, column 5.
    ballArray.resize(static_cast<std::size_t>(rows) * cols);
}

void LevelData::ClearBallArray() {
    ballArray.assign(static_cast<std::size_t>(m_rows) * m_cols, nullptr);
}

void LevelData::AddBallAtIndex(std::shared_ptr<BallGroup> ballGroup, int index) {
    ballArray.at(index) = std::move(ballGroup);
}

void LevelData::RemoveBallAtIndex(int index) {
    ballArray.at(index).reset();
}

void LevelData::AddColor(int color) {
    if (std::ranges::find(colorIndexArray, color) == colorIndexArray.end())
        colorIndexArray.push_back(color);
}
