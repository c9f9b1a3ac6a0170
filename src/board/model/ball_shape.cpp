/*
 * Moves a shape so that its first covered entry lands on the root, then lists the board cells it
 * covers.
 */
#include "board/model/ball_shape.h"

std::vector<int> BallShape::GetBallsIndexInWorldMap(int rootWorldIndex, int worldMapRows, int worldMapCols) const {
    if (m_ballIds.size() == 1)
        return {rootWorldIndex};

    std::vector<int> cells;
    int rowShift = 0;
    int columnShift = 0;
    for (int i = 0; i < static_cast<int>(m_ballIds.size()); ++i) {
        if (m_ballIds[i] != 1)
            continue;
        // The shift is fixed once: in 9 columns, root 12 is row 1, column 3, so a first entry at
        // row 0, column 1 shifts the shape by one row and two columns.
        if (cells.empty()) {
            rowShift = rootWorldIndex / worldMapCols - i / m_columns;
            columnShift = rootWorldIndex % worldMapCols - i % m_columns;
        }
        const int row = i / m_columns + rowShift;
        const int column = i % m_columns + columnShift;
        // Testing the index alone would miss a wrap: column 10 of row 0 would pass for a cell of
        // row 1.
        if (row < 0 || row >= worldMapRows || column < 0 || column >= worldMapCols)
            return {};
        cells.push_back(row * worldMapCols + column);
    }
    return cells;
}
