/*
 * Places children row by row over the fixed column widths. The horizontal input pass has to come
 * first, as it guarantees the column that every division by ColumnCount needs. The vertical input
 * pass measures the row heights, and SetLayoutVertical uses them up, so it needs a new measurement
 * before each run.
 */
#include "ui/widgets/flexible_table_group.h"

#include <numeric>

using Engine::Axis;

int FlexibleTableGroup::ColumnCount() const {
    return static_cast<int>(columnWidths.size());
}

float FlexibleTableGroup::RowWidth(int row) const {
    // The last row may be partly filled: with 3 columns and 5 children, row 1 has min(5 - 3, 3) =
    // 2 columns and so one gap. Without children the width is 0.
    const int columns = std::min(ChildCount() - row * ColumnCount(), ColumnCount());
    const float gaps = static_cast<float>(std::max(columns - 1, 0)) * columnSpacing;
    return std::accumulate(columnWidths.begin(), columnWidths.begin() + columns, gaps);
}

std::vector<float> FlexibleTableGroup::GetStartOffsetByRowArray() const {
    std::vector<float> offsets;
    for (int row = 0; row < RowCount(); ++row)
        offsets.push_back(GetStartOffset(Axis::Horizontal, RowWidth(row)));
    return offsets;
}

void FlexibleTableGroup::CalculateLayoutInputHorizontal() {
    if (columnWidths.empty())
        columnWidths = {0};
    // Row 0 has at least as many children as any later row, so its width stands for the table's.
    const float width = GetPadding().Horizontal() + RowWidth(0);
    SetLayoutInputForAxis(Axis::Horizontal, {width, width, 0});
}

void FlexibleTableGroup::CalculateLayoutInputVertical() {
    std::vector<float> minimumHeights(RowCount(), minimumRowHeight);
    preferredRowHeights = minimumHeights;
    // Without flexibleRowHeight the loop never runs, and each row keeps minimumRowHeight.
    for (int i = 0; flexibleRowHeight && i < ChildCount(); ++i) {
        const int row = i / ColumnCount();
        const Engine::LayoutExtent child = Engine::LayoutElement::ExtentOf(*LayoutChildren()[i], Axis::Vertical);
        minimumHeights[row] = std::max(minimumHeights[row], child.min);
        preferredRowHeights[row] = std::max(preferredRowHeights[row], child.preferred);
    }
    const float minimum = GetPadding().Vertical() + BlockHeight(minimumHeights);
    const float preferred = GetPadding().Vertical() + BlockHeight(preferredRowHeights);
    SetLayoutInputForAxis(Axis::Vertical, {minimum, std::max(minimum, preferred), 1});
}

float FlexibleTableGroup::BlockHeight(const std::vector<float>& rowHeights) const {
    const float gaps = static_cast<float>(std::max(RowCount() - 1, 0)) * rowSpacing;
    return std::accumulate(rowHeights.begin(), rowHeights.end(), gaps);
}

void FlexibleTableGroup::SetLayoutHorizontal() {
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const std::vector<float> starts = GetStartOffsetByRowArray();
    float used = 0;
    for (int i = 0; i < ChildCount(); ++i) {
        const int row = i / ColumnCount();
        const int column = i % ColumnCount();
        if (column == 0)
            used = 0;
        const float width = columnWidths[column];
        // Widths of 96 and 50 with a spacing of 4 make a row of 150. From the right, column 0
        // starts at 150 - 0 - 96 = 54 and column 1 at 150 - 100 - 50 = 0.
        const float offset = fromRight ? RowWidth(row) - used - width : used;
        SetChildAlongAxis(*LayoutChildren()[i], Axis::Horizontal, starts[row] + offset, width);
        used += width + columnSpacing;
    }
}

void FlexibleTableGroup::SetLayoutVertical() {
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    const float block = BlockHeight(preferredRowHeights);
    const float start = GetStartOffset(Axis::Vertical, block);
    float used = 0;
    for (int i = 0; i < ChildCount(); ++i) {
        const float height = preferredRowHeights[i / ColumnCount()];
        // The same mirroring by rows: heights of 32 and 40 with a spacing of 8 make a block of 80,
        // so from the bottom row 0 starts at 48 and row 1 at 0.
        const float offset = fromBottom ? block - used - height : used;
        SetChildAlongAxis(*LayoutChildren()[i], Axis::Vertical, start + offset, height);
        // Moves on only after a row's last column, so that its children share one offset.
        if ((i + 1) % ColumnCount() == 0)
            used += height + rowSpacing;
    }
    preferredRowHeights.clear();
}
