// Ray casts and point queries against the colliders. Nothing is simulated.
#pragma once

#include "engine/physics/collider.h"

#include <string_view>
#include <vector>

namespace Engine {

// False when nothing was hit.
struct RaycastHit {
    Ref<Collider> collider;
    Vec2 point{};
    Vec2 normal{};
    float distance = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
    Node& GetNode() const { return collider->GetNode(); }
    // Empty when nothing was hit.
    std::string_view Tag() const;
};

// A `layer` limits a query to the colliders whose node is on it.
namespace Physics {

constexpr float kFarAway = 1000;

// The nearest hit. A ray that starts inside a collider hits it at distance 0, with the normal against the ray; a ray
// without a direction hits only that way.
RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance = kFarAway, std::string_view layer = {});
// Nearest first.
std::vector<RaycastHit> RaycastAll(Vec2 origin, Vec2 direction, float distance = kFarAway, std::string_view layer = {});
Ref<Collider> OverlapPoint(Vec2 point, std::string_view layer = {});

} // namespace Physics

} // namespace Engine
