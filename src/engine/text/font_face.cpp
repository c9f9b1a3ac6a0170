/*
 * Shapes text with HarfBuzz and draws its glyphs with FreeType, both from the same bytes in
 * memory. Shaper opens the file on first use and the other methods go through it, so none of them
 * needs an earlier call. Measurements leave here in ems, for the caller to multiply by a font
 * size; Rasterize alone works in pixels.
 */
#include "engine/text/font_face.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// The scale given to HarfBuzz, so its whole-number positions are 1024ths of an em: an advance of
// 512 becomes 0.5.
constexpr int kUnitsPerEm = 1024;
// Stands in where the face has no H to measure, in ems.
constexpr float kUsualCapHeight = 0.72f;
constexpr float kFreeTypeUnitsPerPixel = 64.0f;

// Never closed, since fonts in static storage may be the last to go.
FT_Library FreeType() {
    static const FT_Library library = [] {
        FT_Library opened = nullptr;
        FT_Init_FreeType(&opened);
        return opened;
    }();
    return library;
}

float ToEms(hb_position_t units) {
    return static_cast<float>(units) / kUnitsPerEm;
}

} // namespace

void FontFace::Closer::operator()(hb_font_t* font) const {
    hb_font_destroy(font);
}

void FontFace::Closer::operator()(FT_FaceRec_* face) const {
    FT_Done_Face(face);
}

hb_font_t* FontFace::Shaper() {
    if (m_shaper)
        return m_shaper.get();

    // An unreadable file gives a face without glyphs, which every character then falls through.
    const auto file = Resources::Resolve(m_path);
    // A file that is not found gives an empty blob, so it meets the same glyph count check below
    // as one that is no font.
    hb_blob_t* bytes = file ? hb_blob_create_from_file(file->c_str()) : hb_blob_get_empty();
    hb_face_t* face = hb_face_create(bytes, 0);
    if (hb_face_get_glyph_count(face) == 0)
        Log::Error("Cannot read the font \"{}\"", m_path);
    m_shaper.reset(hb_font_create(face));
    hb_font_set_scale(m_shaper.get(), kUnitsPerEm, kUnitsPerEm);
    // The font keeps its own reference to the face, and the face one to the blob. Letting go of
    // ours here leaves m_shaper as the owner of both.
    hb_face_destroy(face);
    hb_blob_destroy(bytes);
    return m_shaper.get();
}

bool FontFace::Has(char32_t character) {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(Shaper(), character, &glyph);
}

float FontFace::CapHeight() {
    hb_codepoint_t glyph = 0;
    hb_glyph_extents_t extents{};
    // An H stands on the baseline, so the top of its box above the baseline is the height of a
    // capital.
    const bool known =
        hb_font_get_nominal_glyph(Shaper(), U'H', &glyph) && hb_font_get_glyph_extents(Shaper(), glyph, &extents);
    return known ? ToEms(extents.y_bearing) : kUsualCapHeight;
}

std::vector<PlacedGlyph> FontFace::Shape(std::u32string_view text, std::size_t begin, std::size_t end) {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    // HarfBuzz gets the whole text and a range in it, so it knows the neighbours of the run, and
    // the clusters it reports count from the start of the text, not from `begin`.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), static_cast<unsigned>(begin), static_cast<int>(end - begin));
    // Set, not guessed: no language of the game runs right to left, and the device's locale must not change a text.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // The guess below fills in only what is still unset, which leaves the script, taken from the
    // characters.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(Shaper(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<PlacedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, ToEms(places[i].x_advance), ToEms(places[i].x_offset),
                          ToEms(places[i].y_offset)});
    return glyphs;
}

GlyphBitmap FontFace::Rasterize(std::uint32_t glyph, float pixelsPerEm) {
    if (!m_outlines) {
        hb_blob_t* bytes = hb_face_reference_blob(hb_font_get_face(Shaper()));
        unsigned length = 0;
        // FreeType does not copy these bytes. They outlive the reference dropped on the next line
        // because the shaper's face still holds the blob.
        const auto* data = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(bytes, &length));
        hb_blob_destroy(bytes);
        FT_Face opened = nullptr;
        // On failure m_outlines stays null, so the next glyph tries again.
        if (FT_New_Memory_Face(FreeType(), data, length, 0, &opened) != 0)
            return {};
        m_outlines.reset(opened);
    }

    // No hinting: glyphs are scaled and moved freely after this.
    const FT_Face face = m_outlines.get();
    // With no resolution given, FreeType takes 72 dots per inch, where a point is a pixel: 32
    // pixels are passed as 2048.
    if (FT_Set_Char_Size(face, 0, std::lround(pixelsPerEm * kFreeTypeUnitsPerPixel), 0, 0) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    // Works on the outline, so it must come after loading and before rendering. At 32 pixels per
    // em, a weight of 0.022 gives 45 units, about 0.7 of a pixel.
    FT_Outline_Embolden(&face->glyph->outline, std::lround(m_extraWeight * pixelsPerEm * kFreeTypeUnitsPerPixel));
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    // A glyph without ink, such as a space, ends up with empty coverage, just like the failures
    // above.
    GlyphBitmap bitmap{face->glyph->bitmap_left, face->glyph->bitmap_top, static_cast<int>(source.width),
                       static_cast<int>(source.rows), std::vector<std::uint8_t>(source.width * source.rows)};
    // Rows in FreeType's bitmap lie `pitch` bytes apart, which may be more than the width, so they
    // are packed one by one.
    for (int y = 0; y < bitmap.height; ++y)
        std::copy_n(source.buffer + y * source.pitch, bitmap.width, bitmap.coverage.begin() + y * bitmap.width);
    return bitmap;
}

} // namespace Engine
