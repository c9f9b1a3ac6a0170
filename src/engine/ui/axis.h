// The two directions in which the interface is laid out and scrolled.
#pragma once

#include "engine/core/math.h"

namespace Engine {

enum class Axis { Horizontal, Vertical };

inline float& Along(Vec2& v, Axis axis) {
    return axis == Axis::Horizontal ? v.x : v.y;
}
inline float Along(const Vec2& v, Axis axis) {
    return axis == Axis::Horizontal ? v.x : v.y;
}

} // namespace Engine
