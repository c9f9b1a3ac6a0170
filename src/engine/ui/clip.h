// Hides whatever of its node and the nodes below leaves the node's rectangle, from the eye and from the pointer.
#pragma once

#include "engine/render/draw_state.h"
#include "engine/scene/node.h"

namespace Engine {

class Clip : public DrawModifier {
public:
    void Modify(DrawState& state) const override { state.ClipTo(GetNode().WorldRect()); }
};

} // namespace Engine
