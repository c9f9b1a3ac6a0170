// Lays its children out in columns of fixed widths, row by row, and aligns each row on its own.
#pragma once

#include "core/base_behaviour.h"
#include "engine/ui/layout_group.h"

class FlexibleTableGroup : public Engine::LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    std::vector<float> GetStartOffsetByRowArray() const;

    // A change shows at the end of the frame.
    Corner startCorner = Corner::UpperLeft;
    std::vector<float> columnWidths{96};
    float minimumRowHeight = 32;
    // Rows are as high as their highest child.
    bool flexibleRowHeight = true;
    float columnSpacing = 0;
    float rowSpacing = 0;

private:
    int ColumnCount() const;
    int ChildCount() const { return static_cast<int>(LayoutChildren().size()); }
    int RowCount() const { return (ChildCount() + ColumnCount() - 1) / ColumnCount(); }
    float RowWidth(int row) const;
    float BlockHeight(const std::vector<float>& rowHeights) const;

    std::vector<float> preferredRowHeights;
};
