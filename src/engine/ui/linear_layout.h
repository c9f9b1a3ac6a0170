// Places the children in a row from left to right, or in a column from top to bottom.
#pragma once

#include "engine/ui/layout_group.h"

namespace Engine {

class LinearLayout : public LayoutGroup {
public:
    explicit LinearLayout(Axis axis, float spacing = 0) : m_axis(axis), m_spacing(spacing) {}

    // Makes the children as wide as the column, or as high as the row.
    LinearLayout& SetStretchChildren(bool stretch);

    void CalculateLayoutInputHorizontal() override { Measure(Axis::Horizontal); }
    void CalculateLayoutInputVertical() override { Measure(Axis::Vertical); }
    void SetLayoutHorizontal() override { Place(Axis::Horizontal); }
    void SetLayoutVertical() override { Place(Axis::Vertical); }

private:
    void Measure(Axis axis);
    void Place(Axis axis);
    void PlaceInLine();
    void PlaceAcross(Axis axis);

    Axis m_axis;
    float m_spacing;
    bool m_stretchChildren = false;
};

} // namespace Engine
