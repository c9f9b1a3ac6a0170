// The footprint of a ball that covers several cells, in the board's half-ball columns.
#pragma once

#include <utility>
#include <vector>

class BallShape {
public:
    /// `ballIds` lists rows x columns entries row by row; 1 marks a covered cell.
    BallShape(int rows, int columns, std::vector<int> ballIds)
        : m_columns(columns), m_rows(rows), m_ballIds(std::move(ballIds)) {}

    int Columns() const { return m_columns; }
    int Rows() const { return m_rows; }

    /// The cells covered when the shape's first cell lies on the root; empty when any would leave the board.
    std::vector<int> GetBallsIndexInWorldMap(int rootWorldIndex, int worldMapRows, int worldMapCols) const;

private:
    int m_columns;
    int m_rows;
    std::vector<int> m_ballIds;
};
