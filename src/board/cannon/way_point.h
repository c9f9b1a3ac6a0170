// One point of a ball's flight, with whatever the ball touches there.
#pragma once

#include "core/base_behaviour.h"

struct WayPoint {
    Vec2 point{};
    Ref<Node> pointObject;
};
