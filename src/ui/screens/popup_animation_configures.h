// How all popups slide in and out.
#pragma once

#include "core/base_behaviour.h"

namespace Engine {
class Json;
}

struct PopupAnimationConfigures {
    // From tables/popup_animation.json.
    static const PopupAnimationConfigures& Shipped();
    static PopupAnimationConfigures Parse(const Engine::Json& table);

    Vec2 startPos{0, 1200};
    Vec2 endPos{0, 0};
    Curve animInEase;
    Curve animOutEase;
    float animInTime = 0.7f;
    float animOutTime = 0.25f;
};
