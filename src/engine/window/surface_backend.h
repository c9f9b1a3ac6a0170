#pragma once

#include "engine/render/software_backend.h"

#include <optional>

struct SDL_Window;

namespace Engine {

// Shows frames in a window without a graphics card: drawn in memory, then copied to the window's surface.
class SurfaceBackend : public RenderBackend {
public:
    SurfaceBackend(SDL_Window& window, Vec2 screenSize) : m_window(window), m_screenSize(screenSize) {}

    Vec2 FrameSize() const override;
    void Submit(const DrawList& list, Color background) override;
    // It draws from the textures' own pixels, which a page reads from its file when first drawn, or here beforehand.
    void Prepare(const Texture& texture) override { texture.Pixels(); }
    bool IsPrepared(const Texture& texture) const override { return texture.IsLoaded(); }

private:
    PixelRect Viewport() const;

    SDL_Window& m_window;
    Vec2 m_screenSize;
    std::optional<SoftwareBackend> m_picture;
};

} // namespace Engine
