// Reads the finger by the cannon's aim rule but reports through events. Nothing steps it, so it never affects play.
#pragma once

#include "core/singleton.h"

#include <string>

class TouchManager : public Singleton<TouchManager> {
public:
    void Initialize();
    void EnableTouch(bool enable) { canTouch = enable; }

    void HandleClick(Vec2 mousePos);
    void HandleHold(Vec2 mousePos);
    void HandleRelease(Vec2 mousePos);

    Ref<Node> groundTransform;
    Signal<bool, float> onHoldAim;
    Signal<float> onShoot;
    Signal<bool, float> onRelease;
    Signal<std::string> onPressedUIObject;

private:
    bool IsValidAim(Vec2 mousePos) const;

    float angle = 0;
    Vec2 cannonPosInScreen{};
    std::string hitObjectTag;
    bool holdingUIObject = false;
    bool canTouch = true;
};
