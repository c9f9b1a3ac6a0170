// The base of the components that place their node's active children.
#pragma once

#include "engine/scene/node.h"
#include "engine/ui/layout_element.h"

#include <vector>

namespace Engine {

struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

// Every active group is laid out at the end of every frame, so nothing needs marking as changed. It also means that a
// child's position belongs to the group: to move something about, put it inside the child.
class LayoutGroup : public Component {
public:
    const Padding& GetPadding() const { return m_padding; }
    LayoutGroup& SetPadding(const Padding& padding);
    // Where children that leave room sit: a point of Anchor, the centre by default.
    LayoutGroup& SetChildAlignment(Vec2 anchor);
    // Along that axis the node takes the size that its children need.
    LayoutGroup& FitContent(Axis axis);
    // What the last pass found that the children need, padding included.
    const LayoutExtent& Extent(Axis axis) const { return axis == Axis::Horizontal ? m_width : m_height; }

    // Lays out the groups on and below a node, active or not, for code that reads positions in the same frame.
    static void RebuildNow(Node& root);

    // The passes, in the order of: horizontal input, horizontal layout, vertical input, vertical layout. Inputs run
    // from the innermost group outwards and end in SetLayoutInputForAxis; layouts run from the outermost inwards.
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

    void Awake() override;

protected:
    const std::vector<Ref<Node>>& LayoutChildren() const { return m_children; }
    void SetLayoutInputForAxis(Axis axis, const LayoutExtent& extent);
    // Offsets run from the rectangle's left edge rightwards, and from its top edge downwards.
    // Where a block of that size, padding not included, begins under the child alignment.
    float GetStartOffset(Axis axis, float blockSize) const;
    void SetChildAlongAxis(Node& child, Axis axis, float offset, float size) const;
    float PaddingAlong(Axis axis) const;

private:
    class Registry;

    // Outer groups come before the groups inside them.
    static void Rebuild(const std::vector<Ref<LayoutGroup>>& groups);
    void GatherChildren();

    std::vector<Ref<Node>> m_children;
    Padding m_padding;
    Vec2 m_childAlignment = Anchor::kCenter;
    LayoutExtent m_width;
    LayoutExtent m_height;
    bool m_fitsWidth = false;
    bool m_fitsHeight = false;
};

} // namespace Engine
