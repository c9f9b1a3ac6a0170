#pragma once

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace Engine {

// The largest rectangle of the screen's shape in the middle of a window.
inline PixelRect Letterbox(Vec2 screenSize, int windowWidth, int windowHeight) {
    const float scale = std::min(windowWidth / screenSize.x, windowHeight / screenSize.y);
    const int width = std::max(1, static_cast<int>(std::lround(screenSize.x * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(screenSize.y * scale)));
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

} // namespace Engine
