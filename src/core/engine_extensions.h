#pragma once

#include "engine/core/math.h"
#include "engine/scene/node.h"

/// Shorthands on the engine's components and rectangles.
namespace MethodExtensionForBevraTransform {

/// The T on the same node as `child`, added if there is none.
template <class T>
T& GetOrAddComponent(const Engine::Component& child) {
    return child.GetNode().GetOrAdd<T>();
}

} // namespace MethodExtensionForBevraTransform

namespace MiscellaniousExtensions {

inline Engine::Rect Union(const Engine::Rect& rect, const Engine::Rect& other) {
    return rect.Union(other);
}

} // namespace MiscellaniousExtensions
