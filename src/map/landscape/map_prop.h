// One picture in the map's landscape, and the small motion that brings it to life.
#pragma once

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace Engine {
class DrawList;
class Json;
} // namespace Engine

struct MapProp {
    // Ground lies under the road, and Flat on it; what is Standing hides what stands behind it.
    enum class Layer { Ground, Flat, Standing, Air };
    enum class Motion { Still, Sway, Bob, Spin, Hop, Swim, Flutter, Fall, Smoke, Twinkle, Leap };

    // From the keys "sprite", "at", "scale", "tint", "layer", "motion" and "glow". Throws for an unknown layer or
    // motion.
    static MapProp Read(const Engine::Json& entry);

    // A prop keeps no state: its pose follows from the time alone.
    void Draw(Engine::DrawList& list, double seconds) const;

    Engine::Sprite sprite;
    Engine::Vec2 at{};
    Engine::Vec2 scale{1, 1};
    Engine::Color tint;
    Layer layer = Layer::Standing;
    Motion motion = Motion::Still;
    // Adds light instead of covering.
    bool glows = false;
    // Seconds by which it runs ahead, so that neighbours do not move as one.
    float phase = 0;
    // The height of the ground that it stands on, by which it is sorted.
    float footY = 0;
};
