// A fixture with an empty World and a way to let time pass in it.
#pragma once

#include "engine/scene/node.h"
#include "engine/scene/world.h"

#include <gmock/gmock.h>

#include <cmath>

class WorldTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.Step(kFrame);
    }
    void Wait(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

    Engine::World world;
};

MATCHER_P2(IsNear, x, y, "") {
    return std::abs(arg.x - x) < 1e-3f && std::abs(arg.y - y) < 1e-3f;
}

namespace glm {
inline void PrintTo(const vec2& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ')';
}
} // namespace glm
