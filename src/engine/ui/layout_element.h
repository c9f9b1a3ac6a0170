// Tells the layout group on the parent how much room this node wants, in place of the size that it has.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/axis.h"

namespace Engine {

// What a node asks of a layout along one axis.
struct LayoutExtent {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

class LayoutElement : public Component {
public:
    // A side with this preferred size keeps the node's own.
    static constexpr float kUnset = -1;

    explicit LayoutElement(Vec2 preferredSize = {kUnset, kUnset}) : m_preferredSize(preferredSize) {}

    Vec2 PreferredSize() const { return m_preferredSize; }
    void SetPreferredSize(Vec2 size) { m_preferredSize = size; }
    float PreferredHeight() const { return m_preferredSize.y; }
    void SetPreferredHeight(float height) { m_preferredSize.y = height; }

    // Along that axis the node wants the size of its Text. A crowded row may give it less.
    void FitText(Axis axis) { (axis == Axis::Horizontal ? m_fitsTextWidth : m_fitsTextHeight) = true; }

    // The group leaves the node where it is.
    bool IgnoresLayout() const { return m_ignoresLayout; }
    void SetIgnoresLayout(bool ignores) { m_ignoresLayout = ignores; }

    // For any node, with or without an element.
    static LayoutExtent ExtentOf(const Node& node, Axis axis);

private:
    Vec2 m_preferredSize;
    bool m_fitsTextWidth = false;
    bool m_fitsTextHeight = false;
    bool m_ignoresLayout = false;
};

} // namespace Engine
