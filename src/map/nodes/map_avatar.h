// The player's marker on a map, and the ring that pulses under the node it stands at.
#pragma once

#include "core/base_behaviour.h"

// Places in the world's draw order. Like things share one, so that they are drawn together.
namespace MapOrder {
constexpr int kLandscape = 0;
constexpr int kCircle = 10;
constexpr int kNode = 20;
constexpr int kNodeIcon = 30;
constexpr int kStars = 40;
constexpr int kAvatar = 45;
constexpr int kNumber = 50;
constexpr int kGiftBox = 60;
} // namespace MapOrder

struct MapAvatar {
    // Two top-level nodes at scale 1. At `size` 1 they suit a node that is 1.2 wide.
    static MapAvatar Build(float size = 1);
    // How far Flumo reaches above and to the left of the centre of his node, at `size` 1, in world units.
    static constexpr Vec2 kReach{1.5f, 0.8f};

    Node& avatar;
    Node& circle;
};
