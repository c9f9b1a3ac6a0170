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

void Texture::Load() const {
    m_pixels.resize(static_cast<std::size_t>(m_width) * m_height);
    if (!IsFromFile())
        return;

    const SdlPtr<SDL_Surface> decoded(IMG_Load(m_file.c_str()));
    const SdlPtr<SDL_Surface> image(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0)
                                            : nullptr);
    if (!image) {
        Log::Error("Cannot read the picture {}: {}", m_file.string(), SDL_GetError());
        return;
    }
    if (image->w != m_width || image->h != m_height) {
        Log::Error("The picture {} is not {} x {}, as its index says", m_file.string(), m_width, m_height);
        return;
    }

    Rgba* out = m_pixels.data();
    for (int y = 0; y < m_height; ++y) {
        const auto* in = static_cast<const std::uint8_t*>(image->pixels) + y * image->pitch;
        for (int x = 0; x < m_width; ++x, in += sizeof(Rgba)) {
            const auto premultiplied = [in](int channel) {
                return static_cast<std::uint8_t>((in[channel] * in[3] + 127) / 255);
            };
            *out++ = {premultiplied(0), premultiplied(1), premultiplied(2), in[3]};
        }
    }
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
