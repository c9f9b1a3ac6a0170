#pragma once

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

#include <compare>
#include <optional>

namespace Engine {

class Cover;

// Everything on the UI layer covers everything on the default one.
enum class SortingLayer { Default, UI };

// A place in the one draw order; the greater is drawn later. Ties go by depth (far first), then by tree order.
struct Sorting {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    auto operator<=>(const Sorting&) const = default;
};

// What a node inherits from its ancestors when it is drawn.
struct DrawState {
    // Set by a canvas: everything below takes this place and is drawn in tree order, whatever its depth.
    std::optional<Sorting> sorting;
    // 1 under a canvas.
    float unitsPerPixel = 1.0f / kPixelsPerUnit;
    float alpha = 1.0f;
    // In world space.
    std::optional<Rect> clip;
    // The curtain that this lies on, if any.
    const Cover* cover = nullptr;

    // Narrows the clip to its overlap with a world rectangle.
    void ClipTo(const Rect& worldRect);

    // The state that holds on a node, its own enabled modifiers included.
    static DrawState Of(const Node& node);
};

// A component that changes how its node and everything below it is drawn: a canvas, a canvas group, a clip.
class DrawModifier : public Component {
public:
    // Runs before any drawable of the same node is looked at. Must not change the tree.
    virtual void Modify(DrawState& state) const = 0;
};

} // namespace Engine
