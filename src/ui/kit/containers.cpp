/*
 * Builds the nodes that hold and place others. Group makes the bare named rectangle, and the rows,
 * columns, grids and lists each start from one and add a layout to it. Row, Column and Grid then
 * go through HugContent, which fits the node to its children along both axes, while BoundedRow
 * keeps the size it is given.
 */
#include "ui/kit/containers.h"

#include "engine/ui/canvas.h"
#include "engine/ui/clip.h"
#include "engine/ui/safe_area_fitter.h"

namespace Kit {

namespace {

constexpr float kListPadding = 8;

Node& HugContent(Engine::LayoutGroup& layout) {
    return layout.FitContent(Axis::Horizontal).FitContent(Axis::Vertical).GetNode();
}

} // namespace

Node& SceneCanvas(Node& node, int order, Engine::SortingLayer layer) {
    node.Add<Canvas>(layer, order).FitToCamera();
    return node.AddChild("SafeArea").Stretch().Add<Engine::SafeAreaFitter>().GetNode();
}

Node& Group(Node& parent, std::string name, Vec2 at, Vec2 size) {
    return parent.AddChild(std::move(name)).SetAnchoredPosition(at).SetSize(size);
}

Node& Row(Node& parent, Vec2 at, float spacing) {
    return HugContent(Group(parent, "Row", at).Add<Engine::LinearLayout>(Axis::Horizontal, spacing));
}

Node& Column(Node& parent, Vec2 at, float spacing) {
    return HugContent(Group(parent, "Column", at).Add<Engine::LinearLayout>(Axis::Vertical, spacing));
}

Node& Grid(Node& parent, Vec2 at, int columns, Vec2 cellSize, Vec2 spacing) {
    return HugContent(Group(parent, "Grid", at).Add<Engine::GridLayout>(columns, cellSize, spacing));
}

Node& BoundedRow(Node& parent, Vec2 at, Vec2 size, float spacing) {
    return Group(parent, "Row", at, size).Add<Engine::LinearLayout>(Axis::Horizontal, spacing).GetNode();
}

Engine::ScrollView& ScrollList(Node& parent, Vec2 at, Vec2 size, float spacing, Axis axis) {
    Node& window = Group(parent, "List", at, size);
    window.Add<Engine::Clip>();
    // Starts as large as the window and then fits its entries along the scrolling axis alone, so
    // that across it the list keeps the window's width or height.
    Node& content = Group(window, "Content", {}, size);
    content.Add<Engine::LinearLayout>(axis, spacing)
        .SetPadding({kListPadding, kListPadding, kListPadding, kListPadding})
        .FitContent(axis);
    return window.Add<Engine::ScrollView>(content, axis);
}

} // namespace Kit
