/*
 * Runs the layout passes over a list of groups and supplies the measuring and placing helpers that
 * concrete groups share. A group registers itself in Awake, and the registry rebuilds the active
 * ones whenever the world signals onLayout, while RebuildNow does the same at once for one
 * subtree. Widths are settled for all groups before heights are measured, because the height a
 * text needs depends on the width it was given.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/guard.h"
#include "engine/core/run_state.h"
#include "engine/scene/world.h"

namespace Engine {

namespace {

// Counts the ancestors, so a group's level is higher than that of any group above it.
int LevelOf(const LayoutGroup& group) {
    int level = 0;
    for (Ref<Node> node = group.GetNode().Parent(); node; node = node->Parent())
        ++level;
    return level;
}

void Resize(Node& node, Axis axis, float length) {
    Vec2 size = node.Size();
    Along(size, axis) = length;
    node.SetSize(size);
}

} // namespace

// Knows the run's groups, so that a frame need not search the whole tree for them.
class LayoutGroup::Registry : public Object {
public:
    Registry() { World::Current().onLayout.Connect(this, &Registry::RebuildActive); }

    void Add(LayoutGroup& group) { m_groups.emplace_back(group); }

private:
    void RebuildActive() {
        // Groups are never taken out explicitly; refs that have become empty are dropped here,
        // before the loop below dereferences them.
        std::erase_if(m_groups, [](const auto& group) { return !group; });
        std::vector<std::pair<int, Ref<LayoutGroup>>> byLevel;
        for (const auto& group : m_groups)
            if (group->IsActiveAndEnabled())
                byLevel.emplace_back(LevelOf(*group), group);
        std::stable_sort(byLevel.begin(), byLevel.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });

        std::vector<Ref<LayoutGroup>> active;
        for (const auto& entry : byLevel)
            active.push_back(entry.second);
        Rebuild(active);
    }

    std::vector<Ref<LayoutGroup>> m_groups;
};

LayoutGroup& LayoutGroup::SetPadding(const Padding& padding) {
    m_padding = padding;
    return *this;
}

LayoutGroup& LayoutGroup::SetChildAlignment(Vec2 anchor) {
    m_childAlignment = anchor;
    return *this;
}

LayoutGroup& LayoutGroup::FitContent(Axis axis) {
    (axis == Axis::Horizontal ? m_fitsWidth : m_fitsHeight) = true;
    return *this;
}

void LayoutGroup::RebuildNow(Node& root) {
    // Nothing is sorted here, so the order that Rebuild requires rests on the search listing a
    // parent before what lies below it.
    auto groups = root.GetAllInChildren<LayoutGroup>(true);
    std::erase_if(groups, [](const auto& group) { return !group->IsEnabled(); });
    Rebuild(groups);
}

void LayoutGroup::Awake() {
    RunState<Registry>().Add(*this);
}

void LayoutGroup::SetLayoutInputForAxis(Axis axis, const LayoutExtent& extent) {
    const bool horizontal = axis == Axis::Horizontal;
    (horizontal ? m_width : m_height) = extent;
    // Inputs run from the inside out, so the parent, measured later in the same pass, already sees
    // the new size.
    if (horizontal ? m_fitsWidth : m_fitsHeight)
        Resize(GetNode(), axis, extent.preferred);
}

float LayoutGroup::GetStartOffset(Axis axis, float blockSize) const {
    // With a width of 300, padding of 10 on each side and a block of 200, the surplus is 80, and a
    // centred block starts at 10 + 40 = 50. A block that is too large makes the surplus negative,
    // and a centred one then sticks out on both sides. Vertically the alignment is flipped, as it
    // counts upwards while offsets run downwards.
    const float surplus = Along(GetNode().Size(), axis) - PaddingAlong(axis) - blockSize;
    return axis == Axis::Horizontal ? m_padding.left + surplus * m_childAlignment.x
                                    : m_padding.top + surplus * (1 - m_childAlignment.y);
}

void LayoutGroup::SetChildAlongAxis(Node& child, Axis axis, float offset, float size) const {
    // The position is that of the pivot, so the size enters into it: in a rectangle that starts at
    // -150, a child 100 wide with its pivot at 0.5 and an offset of 20 goes to -150 + 20 + 50 =
    // -80.
    Resize(child, axis, size);
    const Rect rect = GetNode().LocalRect();
    Vec2 position = child.LocalPosition();
    if (axis == Axis::Horizontal)
        position.x = rect.min.x + offset + size * child.Pivot().x;
    else
        position.y = rect.max.y - offset - size * (1 - child.Pivot().y);
    child.SetLocalPosition(position);
}

float LayoutGroup::PaddingAlong(Axis axis) const {
    return axis == Axis::Horizontal ? m_padding.Horizontal() : m_padding.Vertical();
}

void LayoutGroup::Rebuild(const std::vector<Ref<LayoutGroup>>& groups) {
    const auto run = [](auto first, auto last, void (LayoutGroup::*pass)()) {
        for (; first != last; ++first)
            Guard("layout", *first, [&] { (**first.*pass)(); });
    };
    // The lists are gathered once, ahead of the four passes, so that measuring and placing work on
    // the same children.
    run(groups.begin(), groups.end(), &LayoutGroup::GatherChildren);
    run(groups.rbegin(), groups.rend(), &LayoutGroup::CalculateLayoutInputHorizontal);
    run(groups.begin(), groups.end(), &LayoutGroup::SetLayoutHorizontal);
    run(groups.rbegin(), groups.rend(), &LayoutGroup::CalculateLayoutInputVertical);
    run(groups.begin(), groups.end(), &LayoutGroup::SetLayoutVertical);
}

void LayoutGroup::GatherChildren() {
    m_children.clear();
    for (int i = 0; i < GetNode().ChildCount(); ++i) {
        Node& child = GetNode().Child(i);
        const Ref<LayoutElement> element = child.Get<LayoutElement>();
        // Asks for the child's own active flag, so that RebuildNow can also lay out children
        // beneath an inactive ancestor. IgnoresLayout counts even when the element is disabled.
        if (child.IsActiveSelf() && !child.IsDestroyed() && !(element && element->IgnoresLayout()))
            m_children.emplace_back(child);
    }
}

} // namespace Engine
