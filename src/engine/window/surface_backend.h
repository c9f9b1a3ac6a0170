#pragma once

#include "engine/render/software_backend.h"

struct SDL_Window;

namespace Engine {

// Shows frames in a window without a graphics card: drawn in memory, then copied to the window's surface.
class SurfaceBackend : public SoftwareBackend {
public:
    SurfaceBackend(SDL_Window& window, Vec2 screenSize);

    Vec2 FrameSize() const override;
    void Submit(const DrawList& list, Color background) override;

private:
    PixelRect Viewport() const;

    SDL_Window& m_window;
    Vec2 m_screenSize;
};

} // namespace Engine
