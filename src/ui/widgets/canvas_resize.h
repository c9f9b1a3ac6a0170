// Scales its canvas for the display's shape, and fits the "SafeArea" child to what notches and bars leave free.
#pragma once

#include "core/base_behaviour.h"

class CanvasResize : public Engine::Component {
public:
    // Makes the node a canvas with this component, fitted at once. Returns its safe area.
    static Node& BuildCanvas(Node& node, int order);
    // Whether the display is as squat as a tablet's.
    static bool IsWideDisplay();

    void Awake() override { Initialize(); }
    void Initialize();
    void ScaleCanvas() const;
    void ApplySafeArea() const;
};
