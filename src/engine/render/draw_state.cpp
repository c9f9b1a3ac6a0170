/*
 * Builds a node's inherited drawing state by recursing up to the root and applying enabled
 * modifiers on the way back down.
 */
#include "engine/render/draw_state.h"

#include "engine/scene/node.h"

namespace Engine {

void DrawState::ClipTo(const Rect& worldRect) {
    clip = clip ? clip->Intersection(worldRect) : worldRect;
}

DrawState DrawState::Of(const Node& node) {
    const Ref<Node> parent = node.Parent();
    // Ancestors go first, so that a nearer modifier can narrow or replace what they set.
    DrawState state = parent ? Of(*parent) : DrawState{};
    for (const auto& component : node.Components())
        if (const auto* modifier = dynamic_cast<const DrawModifier*>(component.get());
            modifier && modifier->IsEnabled())
            modifier->Modify(state);
    return state;
}

} // namespace Engine
