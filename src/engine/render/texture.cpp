#include "engine/render/texture.h"

#include "engine/core/log.h"
#include "engine/render/sdl_ptr.h"

#include <SDL_image.h>

#include <algorithm>

namespace Engine {

Texture::Texture(int width, int height) : m_width(width), m_height(height), m_rowVersions(height) {}

Texture::Texture(int width, int height, std::filesystem::path file) : Texture(width, height) {
    m_file = std::move(file);
}

std::span<const Rgba> Texture::Pixels() const {
    if (!IsLoaded())
        Load();
    return m_pixels;
}

void Texture::UsePixels(const std::function<void(const Rgba* rows, int rowLength)>& use) const {
    if (IsLoaded() || !IsFromFile()) {
        use(Pixels().data(), m_width);
        return;
    }
    if (const SdlPtr<SDL_Surface> image = ReadFile())
        use(static_cast<const Rgba*>(image->pixels), image->pitch / static_cast<int>(sizeof(Rgba)));
    else
        use(Pixels().data(), m_width);
}

void Texture::Load() const {
    const SdlPtr<SDL_Surface> image = IsFromFile() ? ReadFile() : nullptr;
    m_pixels.resize(static_cast<std::size_t>(m_width) * m_height);
    if (image)
        for (int y = 0; y < m_height; ++y)
            std::copy_n(static_cast<const Rgba*>(image->pixels) + y * image->pitch / sizeof(Rgba), m_width,
                        m_pixels.begin() + y * m_width);
}

SdlPtr<SDL_Surface> Texture::ReadFile() const {
    ++m_loads;
    // A page is large, so each copy is let go as soon as the next is made.
    SdlPtr<SDL_Surface> image(IMG_Load(m_file.c_str()));
    if (image && image->format->format != SDL_PIXELFORMAT_RGBA32)
        image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!image) {
        Log::Error("Cannot read the picture {}: {}", m_file.string(), SDL_GetError());
        return nullptr;
    }
    if (image->w != m_width || image->h != m_height) {
        Log::Error("The picture {} is not {} x {}, as its index says", m_file.string(), m_width, m_height);
        return nullptr;
    }

    for (int y = 0; y < m_height; ++y) {
        auto* pixel = static_cast<std::uint8_t*>(image->pixels) + y * image->pitch;
        for (int x = 0; x < m_width; ++x, pixel += sizeof(Rgba))
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    }
    return image;
}

void Texture::Unload() const {
    if (IsFromFile() && m_version == 0)
        // Assigning {} would keep the capacity.
        std::vector<Rgba>().swap(m_pixels);
}

void Texture::Write(const PixelRect& region, std::span<const Rgba> pixels) {
    if (!IsLoaded())
        Load();
    ++m_version;
    for (int row = 0; row < region.height; ++row) {
        std::copy_n(pixels.begin() + row * region.width, region.width,
                    m_pixels.begin() + (region.y + row) * m_width + region.x);
        m_rowVersions[region.y + row] = m_version;
    }
}

PixelRect Texture::ChangedSince(std::uint32_t version) const {
    int top = 0;
    int bottom = m_height;
    while (top < bottom && m_rowVersions[top] <= version)
        ++top;
    while (top < bottom && m_rowVersions[bottom - 1] <= version)
        --bottom;
    return {0, top, m_width, bottom - top};
}

} // namespace Engine
