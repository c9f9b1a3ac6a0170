/*
 * Lets std::unique_ptr free SDL objects: the deleter is overloaded on the pointer type, so each
 * kind reaches its own SDL call, and having no state it adds nothing to be stored.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace Engine {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

// Sole ownership of one of SDL's objects.
template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

} // namespace Engine
