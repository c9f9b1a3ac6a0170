/*
 * Lines the children up along m_axis, each between its minimum and preferred size, and aligns or
 * stretches them one by one across it. Measure adds the extents up along the line and takes the
 * largest across it. PlaceInLine reads back the stored total, so Measure must have run for that
 * axis first.
 */
#include "engine/ui/linear_layout.h"

namespace Engine {

LinearLayout& LinearLayout::SetStretchChildren(bool stretch) {
    m_stretchChildren = stretch;
    return *this;
}

void LinearLayout::Measure(Axis axis) {
    LayoutExtent total;
    for (const Ref<Node>& child : LayoutChildren()) {
        const LayoutExtent extent = LayoutElement::ExtentOf(*child, axis);
        if (axis == m_axis) {
            const float gap = child == LayoutChildren().front() ? 0 : m_spacing;
            total.min += gap + extent.min;
            total.preferred += gap + extent.preferred;
        } else {
            total.min = std::max(total.min, extent.min);
            total.preferred = std::max(total.preferred, extent.preferred);
        }
    }
    total.min += PaddingAlong(axis);
    total.preferred += PaddingAlong(axis);
    SetLayoutInputForAxis(axis, total);
}

void LinearLayout::Place(Axis axis) {
    if (axis == m_axis)
        PlaceInLine();
    else
        PlaceAcross(axis);
}

void LinearLayout::PlaceInLine() {
    // In a crowded line, the children that can give way all give up the same share.
    const LayoutExtent& total = Extent(m_axis);
    const float slack = total.preferred - total.min;
    // With a minimum of 100, a preferred total of 300 and a node of 200, half is granted, and each
    // child gets its minimum plus half of its own slack. Without slack the value is 1, which
    // avoids dividing by zero.
    const float granted = slack > 0 ? Clamp01((Along(GetNode().Size(), m_axis) - total.min) / slack) : 1;

    // The totals include the padding, which GetStartOffset accounts for itself, so it is taken off
    // here.
    float offset = GetStartOffset(m_axis, Lerp(total.min, total.preferred, granted) - PaddingAlong(m_axis));
    for (const Ref<Node>& child : LayoutChildren()) {
        const LayoutExtent extent = LayoutElement::ExtentOf(*child, m_axis);
        const float size = extent.min + (extent.preferred - extent.min) * granted;
        SetChildAlongAxis(*child, m_axis, offset, size);
        offset += size + m_spacing;
    }
}

void LinearLayout::PlaceAcross(Axis axis) {
    const float room = Along(GetNode().Size(), axis) - PaddingAlong(axis);
    for (const Ref<Node>& child : LayoutChildren()) {
        // Across the line, a child that is not stretched keeps its preferred size even if that
        // exceeds the room.
        const float size = m_stretchChildren ? room : LayoutElement::ExtentOf(*child, axis).preferred;
        SetChildAlongAxis(*child, axis, GetStartOffset(axis, size), size);
    }
}

} // namespace Engine
