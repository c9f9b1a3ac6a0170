// Nodes that hold others: canvases, plain groups, rows, columns, grids and lists that scroll.
#pragma once

#include "core/base_behaviour.h"
#include "engine/render/draw_state.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/scroll_view.h"

#include <string>

namespace Kit {

using Engine::Axis;

// Makes the node a canvas with a child "SafeArea", and returns that child.
Node& SceneCanvas(Node& node, int order = 0, Engine::SortingLayer layer = Engine::SortingLayer::UI);

// An empty rectangle, to move or hide several things as one.
Node& Group(Node& parent, std::string name, Vec2 at = {}, Vec2 size = {});

// These place their active children, whatever `at` those were given, and stay centred on their own `at` as they grow.
Node& Row(Node& parent, Vec2 at, float spacing = 16);
Node& Column(Node& parent, Vec2 at, float spacing = 16);
Node& Grid(Node& parent, Vec2 at, int columns, Vec2 cellSize, Vec2 spacing = {16, 16});
// A row of a fixed size: when it is crowded, its Snug texts shrink.
Node& BoundedRow(Node& parent, Vec2 at, Vec2 size, float spacing = 16);

// A clipped window onto a column, or a row. Add the entries to its Content().
Engine::ScrollView& ScrollList(Node& parent, Vec2 at, Vec2 size, float spacing = 12, Axis axis = Axis::Vertical);

} // namespace Kit
