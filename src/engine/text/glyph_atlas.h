#pragma once

#include "engine/render/texture.h"

#include <compare>
#include <deque>
#include <map>

namespace Engine {

class FontFace;
struct GlyphBitmap;

// Keeps every glyph drawn so far, in white, on pages that all texts share so that they batch.
class GlyphAtlas {
public:
    struct Key {
        FontFace* face;
        std::uint32_t glyph;
        int pixelsPerEm;
        // How many pixels the shape is grown by; an outline is the grown glyph behind the plain one.
        float grow;

        auto operator<=>(const Key&) const = default;
    };

    struct Entry {
        // Null for a glyph without ink.
        const Texture* page = nullptr;
        PixelRect region;
        // From the pen to the region's bottom left corner, in pixels, y up.
        Vec2 offset{0.0f};
    };

    static GlyphAtlas& Shared();

    // Call before taking glyphs for a frame. Between frames, an atlas that has outgrown its pages starts afresh.
    void UseInFrame(std::uint64_t frameId);
    // Entries hold until this changes.
    int Generation() const { return m_generation; }

    const Entry& Find(const Key& key);
    // How many glyphs were ever rasterised.
    std::size_t RasterCount() const { return m_rasterCount; }

private:
    struct Shelf {
        std::size_t page;
        int y, height, usedWidth;
    };

    Entry Store(const GlyphBitmap& bitmap);
    Shelf& ShelfFor(int width, int height);

    std::map<Key, Entry> m_entries;
    std::deque<Texture> m_pages;
    std::vector<Shelf> m_shelves;
    std::size_t m_pageBudget = 1;
    std::size_t m_rasterCount = 0;
    std::uint64_t m_frameId = 0;
    int m_framesSinceFresh = 0;
    int m_generation = 0;
};

} // namespace Engine
