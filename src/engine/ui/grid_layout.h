// Places the children in equal cells, row by row from the top left. A short last row is aligned on its own.
#pragma once

#include "engine/ui/layout_group.h"

namespace Engine {

class GridLayout : public LayoutGroup {
public:
    GridLayout(int columns, Vec2 cellSize, Vec2 spacing = {})
        : m_columns(std::max(columns, 1)), m_cellSize(cellSize), m_spacing(spacing) {}

    int Columns() const { return m_columns; }
    void SetColumns(int columns) { m_columns = std::max(columns, 1); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    int CellCount() const { return static_cast<int>(LayoutChildren().size()); }
    int RowCount() const { return (CellCount() + m_columns - 1) / m_columns; }
    // The length of that many cells with the gaps between them.
    float Span(Axis axis, int cells) const;

    int m_columns;
    Vec2 m_cellSize;
    Vec2 m_spacing;
};

} // namespace Engine
