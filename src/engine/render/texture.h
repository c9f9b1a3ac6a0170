#pragma once

#include "engine/core/math.h"

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

// Red, green, blue and alpha, the colour premultiplied: filtering then leaves no dark fringe, and one blend rule
// serves both covering and adding light (alpha 0).
using Rgba = std::array<std::uint8_t, 4>;

// Whole pixels from the top left of a frame or a texture.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

// Pixels that quads sample: a page of baked art, whose pixels stay in its file for whoever reads them (a back end
// that draws it, through a PageReader), or a picture written in memory, such as a page of glyphs, which keeps its
// own. Back ends know a texture by its serial, which no other texture of the process shares, so a texture made
// where a freed one lay is never drawn with the freed one's pixels.
class Texture {
public:
    // Transparent, to be written to.
    Texture(int width, int height);
    // A page file of that size.
    Texture(int width, int height, std::filesystem::path file);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    std::uint64_t Serial() const { return m_serial; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool IsFromFile() const { return !m_file.empty(); }
    const std::filesystem::path& File() const { return m_file; }

    // What was written, row by row from the top; nothing for a page from a file.
    std::span<const Rgba> Pixels() const { return m_pixels; }
    // The pixels of a region that lies on it, row by row. A page's are read from its file down to the region's last
    // row and no further; one that cannot be read is named in the log, and the region is clear.
    std::vector<Rgba> ReadRegion(const PixelRect& region) const;

    void Write(const PixelRect& region, std::span<const Rgba> pixels);
    // Counts the writes.
    std::uint32_t Version() const { return m_version; }
    // The regions written after that version, oldest first; where there were more than it keeps, the whole texture.
    std::vector<PixelRect> WrittenSince(std::uint32_t version) const;

    // A point in an opaque white patch, which lets flat fills join this texture's batches.
    const std::optional<Vec2>& WhiteUv() const { return m_whiteUv; }
    void SetWhiteUv(Vec2 uv) { m_whiteUv = uv; }

private:
    std::uint64_t m_serial;
    int m_width;
    int m_height;
    std::filesystem::path m_file;
    std::vector<Rgba> m_pixels;
    // The regions of the latest writes, the last of them written at m_version.
    std::deque<PixelRect> m_latestWrites;
    std::uint32_t m_version = 0;
    std::optional<Vec2> m_whiteUv;
};

} // namespace Engine
