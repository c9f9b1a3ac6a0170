/*
 * Shapes a marked-up text once into a flat list of glyphs, which can then be broken into lines for
 * any width. The constructor parses the tags, finds the breaks and shapes the characters in runs
 * of one face, script and size. BreakLines only reads that list, so another width needs no new
 * shaping. It picks the ranges, and AddLine measures each and adds it below the others.
 */
#include "engine/text/shaped_text.h"

#include "engine/text/font_face.h"
#include "engine/text/line_breaks.h"
#include "engine/text/markup.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float kLineHeight = 1.2f;
// Thai stacks vowels and tone marks above and below its letters.
constexpr float kThaiLineHeight = 1.4f;
constexpr char32_t kZeroWidthSpace = U'\u200B';

ShapedGlyph::Kind KindOf(char32_t character) {
    if (character == U'\n')
        return ShapedGlyph::Kind::NewLine;
    // These may hang over the end of a line without causing a wrap, and AddLine trims them there.
    const bool space = character == U' ' || character == U'\u3000' || character == kZeroWidthSpace;
    return space ? ShapedGlyph::Kind::Space : ShapedGlyph::Kind::Ink;
}

FontFace& FaceFor(char32_t character, Font font) {
    // A line feed and a zero-width space show nothing, so they need no glyph and no change of
    // font.
    if (font.Face().Has(character) || character == U'\n' || character == kZeroWidthSpace)
        return font.Face();
    for (const std::string_view path : {Font::kBodyPath, Font::kThaiPath})
        if (FontFace& face = Font::Load(path).Face(); face.Has(character))
            return face;
    // Taken without asking whether it has the character, so one that no font knows comes out as
    // glyph 0.
    return Font::Load(Font::kLastResortPath).Face();
}

} // namespace

ShapedText::ShapedText(std::string_view text, Font font, float fontSize)
    : m_fontSize(fontSize), m_capHeight(font.Face().CapHeight()) {
    const Markup markup = Markup::Parse(text);
    const std::u32string& characters = markup.characters;
    const std::vector<bool> breaks = FindLineBreaks(characters);
    // One Thai character raises every line, which keeps the lines of a text evenly spaced.
    m_lineHeight = std::ranges::any_of(characters, IsThai) ? kThaiLineHeight : kLineHeight;

    for (std::size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
        FontFace& face = FaceFor(characters[begin], font);
        // Comparing addresses works because Font::Load keeps one face per path. A line feed gets a
        // run to itself. Color is left out on purpose: it does not affect shaping and is taken per
        // glyph below.
        const auto continuesRun = [&](std::size_t at) {
            return &FaceFor(characters[at], font) == &face && IsThai(characters[at]) == IsThai(characters[begin]) &&
                   markup.styles[at].size == markup.styles[begin].size && characters[at] != U'\n' &&
                   characters[begin] != U'\n';
        };
        for (end = begin + 1; end < characters.size() && continuesRun(end);)
            ++end;

        const float size = markup.styles[begin].size.value_or(fontSize);
        std::optional<std::size_t> cluster;
        for (const PlacedGlyph& glyph : face.Shape(characters, begin, end)) {
            const ShapedGlyph::Kind kind = KindOf(characters[glyph.character]);
            // Only the first glyph of a cluster may start a line, so a letter is not parted from
            // its marks. IfNeeded is for places inside a word, used when the word alone is too
            // wide.
            const auto breakBefore = cluster == glyph.character ? ShapedGlyph::Break::Never
                                     : breaks[glyph.character]  ? ShapedGlyph::Break::Allowed
                                                                : ShapedGlyph::Break::IfNeeded;
            cluster = glyph.character;
            // Glyph 0 is the font's sign for a missing character.
            m_lacksGlyph |= glyph.id == 0 && kind == ShapedGlyph::Kind::Ink;
            m_glyphs.push_back({&face, glyph.id, size, glyph.advance * size, Vec2(glyph.offsetX, glyph.offsetY) * size,
                                markup.styles[glyph.character].color, kind, breakBefore});
        }
    }
}

ShapedText::Block ShapedText::BreakLines(float maxWidth, float lineSpacing) const {
    Block block;
    if (m_glyphs.empty())
        return block;

    // `begin` is where the current line starts; the other two are the latest places to wrap
    // between words and between clusters.
    std::size_t begin = 0;
    std::size_t lastWord = 0;
    std::size_t lastCluster = 0;
    float width = 0.0f;
    for (std::size_t at = 0; at < m_glyphs.size();) {
        const ShapedGlyph& glyph = m_glyphs[at];
        if (glyph.breakBefore == ShapedGlyph::Break::Allowed)
            lastWord = at;
        if (glyph.breakBefore != ShapedGlyph::Break::Never)
            lastCluster = at;
        width += glyph.advance;

        if (glyph.kind == ShapedGlyph::Kind::NewLine) {
            // The line feed belongs to neither line. If it ends the text, the call after the loop
            // adds an empty last line.
            AddLine(block, begin, at, lineSpacing);
            begin = ++at;
            width = 0.0f;
        } else if (glyph.kind == ShapedGlyph::Kind::Ink && width > maxWidth && lastCluster > begin) {
            // No word break since the line began means the word itself must be cut. Take "ab cdef"
            // with advances of 10 and a limit of 30: c overflows and the line ends before it, then
            // f overflows with no newer word break, so the cut falls before f.
            block.splitsWord |= lastWord <= begin;
            at = lastWord > begin ? lastWord : lastCluster;
            AddLine(block, begin, at, lineSpacing);
            // Goes back to the break, so glyphs already measured after it are added again to the
            // new width. The condition above wants a cluster beyond `begin`, so each line takes at
            // least one, however narrow the limit.
            begin = at;
            width = 0.0f;
        } else {
            ++at;
        }
    }
    AddLine(block, begin, m_glyphs.size(), lineSpacing);
    return block;
}

void ShapedText::AddLine(Block& block, std::size_t begin, std::size_t end, float lineSpacing) const {
    while (end > begin && m_glyphs[end - 1].kind == ShapedGlyph::Kind::Space)
        --end;

    float width = 0.0f;
    // A line without glyphs takes the text's own size, so that blank lines keep their height.
    float size = begin == end ? m_fontSize : 0.0f;
    for (std::size_t at = begin; at < end; ++at) {
        width += m_glyphs[at].advance;
        size = std::max(size, m_glyphs[at].size);
    }

    // Capitals sit in the middle of their line, so a label looks centred whatever room its font keeps for accents.
    const float height = size * m_lineHeight;
    if (block.lines.empty())
        block.leading = height - size;
    // Line spacing stretches each line but the first: two lines of height 24 with a spacing of 1.5
    // make 24 + 36 = 60.
    block.size.y += block.lines.empty() ? height : height * lineSpacing;
    block.size.x = std::max(block.size.x, width);
    // The last value is the baseline, measured down from the top of the block. With size 20,
    // height 24 and capitals of 0.72 em, 9.6 is left over, so the first baseline is at 24 - 4.8 =
    // 19.2.
    block.lines.push_back({begin, end, width, block.size.y - (height - size * m_capHeight) / 2});
}

} // namespace Engine
