/*
 * Draws each glyph once per key and packs it on shelves, rows of equal height, across large shared
 * pages. Find looks a key up and on a miss rasterises it, grows it if asked and has Store copy it
 * to a shelf. Space is given back only in UseInFrame, all at once, so what Find returned earlier
 * in a frame stays good until the next one begins. Generation tells holders when that has
 * happened.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/text/font_face.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr int kPageSize = 2048;
// Transparent pixels around a glyph: its quad takes in the inner ones, and filtering at the quad's edge the outer.
constexpr int kMargin = 2;
// Rounding heights up lets glyphs of nearly the same height share a shelf.
constexpr int kShelfStep = 8;

// Widens a shape by `radius` all round, which rounds every join: a disc is stamped on each pixel of its edge.
GlyphBitmap Grown(const GlyphBitmap& shape, float radius) {
    // The soft rim of a disc ends one pixel beyond the radius, hence the extra one: a radius of
    // 1.5 gives a reach of 3 and a disc 7 pixels wide.
    const int reach = static_cast<int>(std::ceil(radius)) + 1;
    const int side = 2 * reach + 1;
    std::vector<int> disc;
    for (int y = -reach; y <= reach; ++y)
        for (int x = -reach; x <= reach; ++x)
            disc.push_back(static_cast<int>((radius - std::hypot(x, y)) * 255));

    GlyphBitmap grown{shape.left - reach, shape.top + reach, shape.width + 2 * reach, shape.height + 2 * reach, {}};
    grown.coverage.resize(static_cast<std::size_t>(grown.width) * grown.height);
    // Outside the bitmap counts as empty, so ink that touches its border is treated as an edge.
    const auto covered = [&shape](int x, int y) -> int {
        return x < 0 || y < 0 || x >= shape.width || y >= shape.height ? 0 : shape.coverage[y * shape.width + x];
    };
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            const int coverage = covered(x, y);
            // Deep inside the shape the result is simply full. The discs of the edge pixels do the
            // widening, which spares a stamp for each inner pixel.
            if (std::min({coverage, covered(x - 1, y), covered(x + 1, y), covered(x, y - 1), covered(x, y + 1)}) ==
                255) {
                grown.coverage[(y + reach) * grown.width + x + reach] = 255;
                continue;
            }
            // A pixel that is partly covered lies that much further from the edge, so its disc is that much smaller.
            for (int row = 0; coverage > 0 && row < side; ++row) {
                std::uint8_t* out = &grown.coverage[(y + row) * grown.width + x];
                const int* stamp = &disc[row * side];
                // The lower bound is what is already there, so overlapping discs keep the larger
                // value and negative ones change nothing. With a radius of 1.5, a full pixel still
                // gives 255 at distance 1.5 and fades to 0 at 2.5.
                for (int column = 0; column < side; ++column)
                    out[column] =
                        static_cast<std::uint8_t>(std::clamp<int>(stamp[column] + coverage, out[column], 255));
            }
        }
    }
    return grown;
}

} // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

void GlyphAtlas::UseInFrame(std::uint64_t frameId) {
    if (frameId == m_frameId)
        return;
    m_frameId = frameId;
    ++m_framesSinceFresh;
    // The budget is a count and pages are numbered from 0, so with a budget of 1 the atlas is full
    // once a shelf lies on page 1. That page is used until the frame ends, so no glyph is dropped
    // halfway.
    if (m_shelves.empty() || m_shelves.back().page < m_pageBudget)
        return;

    // Full again after a single frame: these glyphs are all in use, and starting afresh would repeat for ever.
    if (m_generation > 0 && m_framesSinceFresh == 1) {
        // A last shelf on page 1 raises the budget to 2, which makes room for both pages.
        m_pageBudget = m_shelves.back().page + 1;
        return;
    }
    // The pages themselves stay in m_pages and are written over, so older entries would now show
    // other glyphs. The new generation below is the sign to fetch them again.
    m_entries.clear();
    m_shelves.clear();
    m_framesSinceFresh = 0;
    ++m_generation;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const Key& key) {
    // The empty entry goes in first and stays if there is no ink, so a blank glyph is rasterised
    // only once. Map nodes do not move, so the returned reference survives later insertions.
    const auto [found, isNew] = m_entries.try_emplace(key);
    if (isNew) {
        ++m_rasterCount;
        const GlyphBitmap bitmap = key.face->Rasterize(key.glyph, static_cast<float>(key.pixelsPerEm));
        if (!bitmap.coverage.empty())
            found->second = Store(key.grow > 0 ? Grown(bitmap, key.grow) : bitmap);
    }
    return found->second;
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphBitmap& bitmap) {
    const int width = bitmap.width + 2 * kMargin;
    const int height = bitmap.height + 2 * kMargin;
    if (std::max(width, height) > kPageSize)
        return {};

    std::vector<Rgba> pixels(static_cast<std::size_t>(width) * height);
    // The coverage goes into every channel, which is white already multiplied by its alpha.
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            pixels[(y + kMargin) * width + x + kMargin].fill(bitmap.coverage[y * bitmap.width + x]);

    // Refers into a vector that the next ShelfFor may move, so it must not be kept beyond this
    // call.
    Shelf& shelf = ShelfFor(width, height);
    const PixelRect cell{shelf.usedWidth, shelf.y, width, height};
    shelf.usedWidth += width;
    Texture& page = m_pages[shelf.page];
    page.Write(cell, pixels);
    // The region leaves out the outermost pixel on each side, and the offset moves by the one
    // margin pixel kept. With left 3, top 20 and height 25, it is (3, -5) less (1, 1), so (2, -6).
    return {&page,
            {cell.x + 1, cell.y + 1, width - 2, height - 2},
            Vec2(bitmap.left, bitmap.top - bitmap.height) - Vec2(kMargin - 1)};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(int width, int height) {
    // A height of 33 becomes 40. The page size is itself a multiple of the step, so rounding
    // cannot push a glyph that Store let through past the page.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : m_shelves)
        if (shelf.height == shelfHeight && shelf.usedWidth + width <= kPageSize)
            return shelf;

    Shelf next{0, 0, shelfHeight, 0};
    if (!m_shelves.empty()) {
        const Shelf& last = m_shelves.back();
        const bool fits = last.y + last.height + shelfHeight <= kPageSize;
        next.page = fits ? last.page : last.page + 1;
        next.y = fits ? last.y + last.height : 0;
    }
    // Page numbers go up by one at a time, so at most one page is lacking. After a fresh start the
    // old ones are found here and used again.
    if (next.page == m_pages.size())
        m_pages.emplace_back(kPageSize, kPageSize);
    return m_shelves.emplace_back(next);
}

} // namespace Engine
