#pragma once

#include "engine/render/render_backend.h"
#include "engine/render/texture.h"

#include <filesystem>
#include <vector>

namespace Engine {

// Draws into a picture in memory, with the filtering and the seamless edges of a graphics card, which SDL's own
// software renderer lacks. It serves screenshots, tests and windows without acceleration.
class SoftwareBackend : public RenderBackend {
public:
    SoftwareBackend(int width, int height);

    Vec2 FrameSize() const override { return Vec2(m_width, m_height); }
    void Submit(const DrawList& list, Color background) override;

    // Opaque, row by row from the top.
    std::span<const Rgba> Pixels() const { return m_pixels; }
    Rgba PixelAt(int x, int y) const { return m_pixels.at(y * m_width + x); }
    // Throws if the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    int m_width;
    int m_height;
    std::vector<Rgba> m_pixels;
};

} // namespace Engine
