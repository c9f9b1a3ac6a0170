// Sizes the camera on its node so that a given width of the world is in view, whatever the screen's shape.
#pragma once

#include "core/base_behaviour.h"

class CameraFit : public BaseBehaviour {
public:
    // Takes effect at once. A squat screen shows more than `width` rather than less than `minHeight`.
    void SetWidth(float width, float minHeight = 0);
};
