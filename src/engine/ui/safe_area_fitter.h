// Anchors a child of a canvas to the part of the screen that notches and gesture bars leave free.
#pragma once

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace Engine {

class SafeAreaFitter : public Component {
public:
    void Awake() override {
        const Rect safe = Screen::SafeArea();
        GetNode().Stretch().SetAnchors(safe.min / Screen::Size(), safe.max / Screen::Size());
    }
};

} // namespace Engine
