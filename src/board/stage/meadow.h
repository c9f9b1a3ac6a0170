// The scenery of a level: the forest behind the board and the meadow on which the cannon and its company stand.
#pragma once

#include "core/base_behaviour.h"

struct Meadow {
    // `parent` must lie at the world's origin. The board's spawner fits the scenery to the screen.
    static Meadow Build(Node& parent);

    // Both have their origin at the height of the cannon's pivot. The forest travels with the camera.
    Ref<Node> forest;
    Ref<Node> ground;
    Ref<Node> forestPicture;
    Ref<Node> forestTop;
};
