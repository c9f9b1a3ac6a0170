/*
 * Works the scale out afresh at each call from the node's whole chain of ancestors.
 */
#include "engine/render/drawable.h"

namespace Engine {

float Drawable::UnitsPerPixel() const {
    return DrawState::Of(GetNode()).unitsPerPixel;
}

} // namespace Engine
