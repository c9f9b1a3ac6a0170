/*
 * Builds the player's marker and its ring as two separate parked top-level nodes, so that a caller
 * can place them independently.
 */
#include "map/nodes/map_avatar.h"

#include "engine/skeleton/skeleton.h"
#include "map/nodes/node_pool.h"

namespace {

// Flumo stands beside the node, where the road leaves room on any bend.
constexpr Vec2 kFlumoPlace{-0.9f, -0.5f};
constexpr float kFlumoScale = 0.27f;

} // namespace

MapAvatar MapAvatar::Build(float size) {
    Node& avatar = Node::Create("Avatar").SetPosition(NodePool::kParked);
    // Offset and scale both grow with size: at size 2 Flumo stands at (-1.8, -1) with scale 0.54.
    Node& flumo = avatar.AddChild("Flumo").SetLocalPosition(kFlumoPlace * size).SetLocalScale(kFlumoScale * size);
    auto& figure = flumo.Add<Skeleton>("mascot", MapOrder::kAvatar);
    figure.Play("wave");
    figure.Queue("idle", true);

    Node& circle = Node::Create("Circle").SetPosition(NodePool::kParked);
    circle.AddChild("Ring").SetLocalScale(size).Add<Skeleton>("map_circle", MapOrder::kCircle);
    return {avatar, circle};
}
