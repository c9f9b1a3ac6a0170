// Scales its canvas for the display's shape, and fits the "SafeArea" child to what notches and bars leave free.
#pragma once

#include "core/base_behaviour.h"

class CanvasResize : public Engine::Component {
public:
    // Whether the display is as squat as a tablet's.
    static bool IsWideDisplay();

    void Awake() override { Initialize(); }
    void Initialize();
    void ScaleCanvas() const;
    void ApplySafeArea() const;
};
