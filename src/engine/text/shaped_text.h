#pragma once

#include "engine/core/math.h"
#include "engine/text/font.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

// A glyph with all that laying it out and drawing it needs, in art pixels at the full font size.
struct ShapedGlyph {
    enum class Kind { Ink, Space, NewLine };
    // Whether a line may wrap before it: inside a cluster, inside a word, between words.
    enum class Break { Never, IfNeeded, Allowed };

    FontFace* face;
    std::uint32_t id;
    float size;
    float advance;
    Vec2 offset;
    std::optional<Color> color;
    Kind kind;
    Break breakBefore;
};

// A text turned into glyphs, each from the first font that has it, and ready to be broken into lines at any width.
class ShapedText {
public:
    // The glyphs from `begin` to `end`, without trailing spaces.
    struct Line {
        std::size_t begin, end;
        float width;
        // How far below the top of the block.
        float baseline;
    };

    struct Block {
        std::vector<Line> lines;
        Vec2 size{0.0f};
        // The part of the height that is only room above and below the letters.
        float leading = 0.0f;
        // Whether a word was wider than a line and had to be cut.
        bool splitsWord = false;
    };

    ShapedText(std::string_view text, Font font, float fontSize);

    std::span<const ShapedGlyph> Glyphs() const { return m_glyphs; }
    bool LacksGlyph() const { return m_lacksGlyph; }

    Block BreakLines(float maxWidth, float lineSpacing) const;

private:
    void AddLine(Block& block, std::size_t begin, std::size_t end, float lineSpacing) const;

    std::vector<ShapedGlyph> m_glyphs;
    float m_fontSize;
    float m_capHeight;
    float m_lineHeight;
    bool m_lacksGlyph = false;
};

} // namespace Engine
