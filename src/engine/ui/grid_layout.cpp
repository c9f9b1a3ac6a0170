/*
 * Sizes the grid from its cell count alone and gives each child a slot worked out from its index,
 * so what the children themselves ask for plays no part. The input methods report the whole block
 * plus padding, with minimum and preferred equal, and the layout methods then place the cells
 * inside it.
 */
#include "engine/ui/grid_layout.h"

namespace Engine {

void GridLayout::CalculateLayoutInputHorizontal() {
    const float width = Span(Axis::Horizontal, std::min(CellCount(), m_columns)) + GetPadding().Horizontal();
    SetLayoutInputForAxis(Axis::Horizontal, {.min = width, .preferred = width});
}

void GridLayout::CalculateLayoutInputVertical() {
    const float height = Span(Axis::Vertical, RowCount()) + GetPadding().Vertical();
    SetLayoutInputForAxis(Axis::Vertical, {.min = height, .preferred = height});
}

void GridLayout::SetLayoutHorizontal() {
    for (int i = 0; i < CellCount(); ++i) {
        const int column = i % m_columns;
        // Of 7 cells in 3 columns, cell 6 starts a row, and min(7 - 6, 3) = 1 cell is aligned
        // there.
        const int cellsInRow = std::min(CellCount() - (i - column), m_columns);
        const float start = GetStartOffset(Axis::Horizontal, Span(Axis::Horizontal, cellsInRow));
        const float offset = start + static_cast<float>(column) * (m_cellSize.x + m_spacing.x);
        SetChildAlongAxis(*LayoutChildren()[i], Axis::Horizontal, offset, m_cellSize.x);
    }
}

void GridLayout::SetLayoutVertical() {
    const float start = GetStartOffset(Axis::Vertical, Span(Axis::Vertical, RowCount()));
    for (int i = 0; i < CellCount(); ++i) {
        const int row = i / m_columns;
        const float offset = start + static_cast<float>(row) * (m_cellSize.y + m_spacing.y);
        SetChildAlongAxis(*LayoutChildren()[i], Axis::Vertical, offset, m_cellSize.y);
    }
}

float GridLayout::Span(Axis axis, int cells) const {
    // Three cells of 100 with gaps of 10 give 3 * 110 - 10 = 320; zero cells would otherwise give
    // a negative gap.
    return cells == 0 ? 0 : static_cast<float>(cells) * Along(m_cellSize + m_spacing, axis) - Along(m_spacing, axis);
}

} // namespace Engine
