#pragma once

#include "engine/render/render_backend.h"
#include "engine/render/texture.h"

#include <filesystem>
#include <unordered_map>
#include <vector>

namespace Engine {

// Draws into a picture in memory, with the filtering and the seamless edges of a graphics card, which SDL's own
// software renderer lacks. It serves screenshots, tests and windows without acceleration. Its copies of pages lie in
// memory, as a card's would on the card.
class SoftwareBackend : public RenderBackend {
public:
    SoftwareBackend(int width, int height);

    Vec2 FrameSize() const override { return Vec2(m_width, m_height); }
    // A frame of another size from now on; the copies of pages stay.
    void Resize(int width, int height);
    void Submit(const DrawList& list, Color background) override;

    bool IsReady(const Texture& page) const override;
    void BeginCopy(const Texture& page) override;
    void CopyRows(const Texture& page, int y, int rows, const Rgba* pixels) override;
    void EndCopy(const Texture& page) override;
    void Release(const Texture& texture) override { m_pages.erase(texture.Serial()); }

    // Opaque, row by row from the top.
    std::span<const Rgba> Pixels() const { return m_pixels; }
    Rgba PixelAt(int x, int y) const { return m_pixels.at(y * m_width + x); }
    // Throws if the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    struct Copy {
        std::vector<Rgba> pixels;
        bool isWhole = false;
    };

    int m_width;
    int m_height;
    std::vector<Rgba> m_pixels;
    std::unordered_map<std::uint64_t, Copy> m_pages;
};

} // namespace Engine
