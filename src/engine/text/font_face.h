#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct hb_font_t;
struct FT_FaceRec_;

namespace Engine {

// One glyph as the font placed it, in ems.
struct PlacedGlyph {
    std::uint32_t id;
    // The first character of the cluster that it belongs to.
    std::size_t character;
    float advance;
    float offsetX, offsetY;
};

// How much of each pixel a glyph covers, row by row from the top.
struct GlyphBitmap {
    // Of the top left corner from the pen, y up.
    int left = 0, top = 0;
    int width = 0, height = 0;
    std::vector<std::uint8_t> coverage;
};

// One font file, opened when first needed: HarfBuzz shapes with it and FreeType draws its glyphs.
class FontFace {
public:
    // `extraWeight` thickens every stroke, in ems.
    FontFace(std::string path, float extraWeight) : m_path(std::move(path)), m_extraWeight(extraWeight) {}

    const std::string& Path() const { return m_path; }

    bool Has(char32_t character);
    // The height of a capital, in ems.
    float CapHeight();
    // Shapes the characters from `begin` to `end`, which are of one script.
    std::vector<PlacedGlyph> Shape(std::u32string_view text, std::size_t begin, std::size_t end);
    GlyphBitmap Rasterize(std::uint32_t glyph, float pixelsPerEm);

private:
    struct Closer {
        void operator()(hb_font_t* font) const;
        void operator()(FT_FaceRec_* face) const;
    };

    hb_font_t* Shaper();

    std::string m_path;
    float m_extraWeight;
    std::unique_ptr<hb_font_t, Closer> m_shaper;
    // Reads the bytes that the shaper holds, so it is declared after it and closed before it.
    std::unique_ptr<FT_FaceRec_, Closer> m_outlines;
};

} // namespace Engine
