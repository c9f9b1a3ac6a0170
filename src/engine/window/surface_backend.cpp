/*
 * Draws each frame in memory at the size of the letterboxed picture, then converts it into the
 * window's surface. The surface is fetched anew at each use, since SDL invalidates it when the
 * window is resized.
 */
#include "engine/window/surface_backend.h"

#include "engine/window/letterbox.h"

#include <SDL.h>

namespace Engine {

SurfaceBackend::SurfaceBackend(SDL_Window& window, Vec2 screenSize)
    : SoftwareBackend(1, 1), m_window(window), m_screenSize(screenSize) {}

PixelRect SurfaceBackend::Viewport() const {
    const SDL_Surface* surface = SDL_GetWindowSurface(&m_window);
    return Letterbox(m_screenSize, surface ? surface->w : 1, surface ? surface->h : 1);
}

Vec2 SurfaceBackend::FrameSize() const {
    const PixelRect viewport = Viewport();
    return Vec2(viewport.width, viewport.height);
}

void SurfaceBackend::Submit(const DrawList& list, Color background) {
    SDL_Surface* surface = SDL_GetWindowSurface(&m_window);
    if (!surface)
        return;
    const auto [x, y, width, height] = Viewport();
    // Names the base's method, because a plain FrameSize() would compare the viewport with itself
    // and never resize.
    if (SoftwareBackend::FrameSize() != Vec2(width, height))
        Resize(width, height);
    SoftwareBackend::Submit(list, background);

    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    // Rows are counted in pitch, which may exceed the visible width. With x = 50, y = 0 and 4
    // bytes to a pixel, the picture starts 200 bytes in.
    auto* corner = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * surface->format->BytesPerPixel;
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, Pixels().data(), width * static_cast<int>(sizeof(Rgba)),
                      surface->format->format, corner, surface->pitch);
    SDL_UpdateWindowSurface(&m_window);
}

} // namespace Engine
