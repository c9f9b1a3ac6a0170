/*
 * Keeps a texture's pixels in memory or only the path of the file that holds them, and gives
 * either kind its own serial. Write changes the pixels, counts up the version and remembers the
 * region, so that whoever noted an earlier version can ask WrittenSince for just what has changed.
 */
#include "engine/render/texture.h"

#include "engine/render/page_file.h"

#include <algorithm>
#include <atomic>

namespace Engine {
namespace {

// As many glyphs as a new screen of text writes in a frame, and more.
constexpr std::size_t kWritesKept = 1024;

std::uint64_t NextSerial() {
    // Atomic, so that textures made on several threads still differ. The first serial is 1.
    static std::atomic<std::uint64_t> made = 0;
    return ++made;
}

} // namespace

Texture::Texture(int width, int height)
    : m_serial(NextSerial()), m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * height) {}

Texture::Texture(int width, int height, std::filesystem::path file)
    : m_serial(NextSerial()), m_width(width), m_height(height), m_file(std::move(file)) {}

std::vector<Rgba> Texture::ReadRegion(const PixelRect& region) const {
    std::vector<Rgba> pixels(static_cast<std::size_t>(region.width) * region.height);
    // Copies one row of the region; `row` points to the start of the full texture row, `y` counts
    // from the region's top.
    const auto take = [&](int y, const Rgba* row) {
        std::copy_n(row + region.x, region.width, pixels.begin() + static_cast<std::ptrdiff_t>(y) * region.width);
    };
    if (!IsFromFile()) {
        for (int y = 0; y < region.height; ++y)
            take(y, &m_pixels[static_cast<std::size_t>(region.y + y) * m_width]);
        return pixels;
    }
    PageReader reader(*this);
    std::vector<Rgba> band(static_cast<std::size_t>(reader.BandRows()) * m_width);
    // A read that fails starts again from the top, with clear rows.
    while (reader.NextRow() < region.y + region.height) {
        const int y = reader.NextRow();
        // Pages are read in order from the top, so rows above the region are read and passed over.
        // With bands of 64 and a region of rows 100 to 149, the reads cover 0 to 63, 64 to 127 and
        // then only 128 to 149.
        const int rows = std::min(reader.BandRows(), region.y + region.height - y);
        reader.Read(rows, band.data());
        for (int row = std::max(y, region.y); row < y + rows; ++row)
            take(row - region.y, &band[static_cast<std::size_t>(row - y) * m_width]);
    }
    return pixels;
}

// The region must lie on a texture held in memory, and `pixels` must hold its rows without gaps.
void Texture::Write(const PixelRect& region, std::span<const Rgba> pixels) {
    ++m_version;
    m_latestWrites.push_back(region);
    if (m_latestWrites.size() > kWritesKept)
        m_latestWrites.pop_front();
    for (int row = 0; row < region.height; ++row)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(row) * region.width, region.width,
                    m_pixels.begin() + static_cast<std::ptrdiff_t>(region.y + row) * m_width + region.x);
}

std::vector<PixelRect> Texture::WrittenSince(std::uint32_t version) const {
    // The difference is the number of writes missed, and being unsigned it stays right when the
    // counter wraps. At version 10, asking since 7 gives the last three regions, and asking since
    // 10 gives none.
    if (m_version - version > m_latestWrites.size())
        return {{0, 0, m_width, m_height}};
    return {m_latestWrites.end() - (m_version - version), m_latestWrites.end()};
}

} // namespace Engine
