#include "map/nodes/map_avatar.h"

#include "engine/skeleton/skeleton.h"
#include "map/nodes/node_pool.h"

MapAvatar MapAvatar::Build(float size) {
    const auto figure = [size](std::string name, std::string_view skeleton, int order) -> Node& {
        Node& root = Node::Create(std::move(name)).SetPosition(NodePool::kParked);
        root.AddChild("Figure").SetLocalScale(size).Add<Skeleton>(skeleton, order);
        return root;
    };
    return {figure("Avatar", "map_avatar", MapOrder::kAvatar), figure("Circle", "map_circle", MapOrder::kCircle)};
}
