/*
 * Loads, changes and saves pictures as rows of RGBA texels. SDL surfaces appear only while a file
 * is read or written, and Own ties their lifetime to a scope. For an atlas, a picture is loaded,
 * bled and pasted onto a page, which SavePage then writes.
 */
#include "baker/image.h"

#include "engine/render/page_file.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace Baker {
namespace {

constexpr int kBleedDistance = 4;
constexpr int kTexelBytes = sizeof(Texel);

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Has to wrap the SDL call directly, because SDL_GetError tells of the latest error on the thread.
Surface Own(SDL_Surface* surface) {
    if (!surface)
        throw std::runtime_error(SDL_GetError());
    return {surface, SDL_FreeSurface};
}

// SDL_image would otherwise do this on first use, which is not safe from several threads.
void StartCodec() {
    static std::once_flag started;
    std::call_once(started, IMG_Init, IMG_INIT_PNG);
}

} // namespace

Image::Image(int width, int height, Texel fill)
    : m_width(width), m_height(height), m_texels(static_cast<size_t>(width * height), fill) {}

Image Image::Load(const fs::path& png) {
    StartCodec();
    const Surface loaded = Own(IMG_Load(png.c_str()));
    // RGBA32 means the bytes r, g, b, a in this order on any machine, which is the layout of
    // Texel. Its rows have no padding, so all texels can be copied in one go.
    const Surface rgba = Own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    Image image(rgba->w, rgba->h);
    std::copy_n(static_cast<const Texel*>(rgba->pixels), image.m_texels.size(), image.m_texels.begin());
    return image;
}

void Image::Save(const fs::path& png) const {
    StartCodec();
    // The surface borrows the texels and does not free them, so it must not outlive this image.
    // Saving only reads them, hence the const_cast.
    const Surface view =
        Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Texel*>(m_texels.data()), m_width, m_height, kTexelBytes * 8,
                                               m_width * kTexelBytes, SDL_PIXELFORMAT_RGBA32));
    if (IMG_SavePNG(view.get(), png.c_str()) != 0)
        throw std::runtime_error(SDL_GetError());
}

void Image::SavePage(const fs::path& page) const {
    std::vector<Engine::Rgba> pixels;
    pixels.reserve(m_texels.size());
    for (const Texel& texel : m_texels)
        pixels.push_back({texel.r, texel.g, texel.b, texel.a});
    Engine::WritePageFile(page, m_width, m_height, std::move(pixels));
}

void Image::Bleed() {
    // For each texel, the step at which it got its colour: 0 for the visible ones.
    std::vector<int> steps;
    // One more than the last step marks a texel that has no colour yet.
    for (const Texel& texel : m_texels)
        steps.push_back(texel.a > 0 ? 0 : kBleedDistance + 1);
    const auto stepOf = [&](int x, int y) -> int& {
        return steps[(static_cast<size_t>(y) * static_cast<size_t>(m_width)) + static_cast<size_t>(x)];
    };

    const auto takeColour = [&](int x, int y, int step) {
        for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, m_height - 1); ++nearY) {
            for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, m_width - 1); ++nearX) {
                // A texel coloured in this same step does not count, so colour moves one texel per
                // step whatever the scan order. Next to a visible texel at x = 0, x = 1 is
                // coloured in step 1 and x = 2 has to wait for step 2.
                if (stepOf(nearX, nearY) < step) {
                    const Texel near = At(nearX, nearY);
                    // The alpha stays 0, so the outline of the picture does not grow.
                    At(x, y) = {near.r, near.g, near.b, 0};
                    stepOf(x, y) = step;
                    return;
                }
            }
        }
    };
    for (int step = 1; step <= kBleedDistance; ++step)
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x)
                if (stepOf(x, y) > step)
                    takeColour(x, y, step);
}

// Clamping repeats the edges: with an extrusion of 2, columns -2 and -1 both read column 0. The
// source needs at least one texel, and the target needs room for the extrusion, since At checks no
// bounds.
void Image::Paste(const Image& source, int x, int y, int extrusion) {
    for (int row = -extrusion; row < source.m_height + extrusion; ++row)
        for (int column = -extrusion; column < source.m_width + extrusion; ++column)
            At(x + column, y + row) =
                source.At(std::clamp(column, 0, source.m_width - 1), std::clamp(row, 0, source.m_height - 1));
}

} // namespace Baker
