#pragma once

#include "engine/render/drawable.h"
#include "engine/text/font.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

// The colours of a text as one value, for tables that dress the same text in several ways.
struct TextMaterial {
    Color face = Color::Hex(0xFFFFFF);
    Color outline = Color::Hex(0x000000);
};

// UTF-8 text laid out in its node's rectangle, under a canvas or in the world; centred and wrapped by default.
//
// The font size, outline and shadow are in art pixels: canvas units, or hundredths of a world unit. A side of the
// box that is 0 sets no limit, so a plain world node shows its text around itself. The text may hold line breaks,
// `<size=N>..</size>` and `<color=white>..</color>` (a name, #RRGGBB or #RRGGBBAA); any other tag shows as written.
class Text : public Drawable {
public:
    static constexpr float kDefaultFontSize = 32.0f;

    explicit Text(std::string text = {}, float fontSize = kDefaultFontSize, Font font = {});
    ~Text() override;

    const std::string& GetText() const { return m_text; }
    Text& SetText(std::string_view text);
    // The text without its tags.
    std::string PlainText() const;

    Font GetFont() const { return m_font; }
    Text& SetFont(Font font);
    Text& SetFont(std::string_view path) { return SetFont(Font::Load(path)); }
    float FontSize() const { return m_fontSize; }
    Text& SetFontSize(float size);

    Text& SetAlignment(TextAlign horizontal, TextVAlign vertical = TextVAlign::Middle);
    Text& SetWrap(bool wrap);
    // Lets the text shrink, at most to `minFontSize`, until it fits its box; 0 turns that off.
    Text& SetShrinkToFit(float minFontSize);
    // A factor on the distance between lines.
    Text& SetLineSpacing(float factor);

    // A rim with round joins, `width` outside the letters. It counts towards the text's width.
    Text& SetOutline(Color color, float width);
    Text& SetOutlineColor(Color color);
    Color OutlineColor() const { return m_outlineColor; }
    // A copy of the letters and their outline behind them; y points up.
    Text& SetShadow(Color color, Vec2 offset);
    Text& SetMaterial(const TextMaterial& material);

    // In local units, at the full font size, with no line wrapped.
    Vec2 PreferredSize() const;
    // In local units, at the full font size, wrapped to that width if wrapping is on.
    float PreferredHeight(float width) const;

    // The font size after shrinking.
    float FittedFontSize() const;
    int LineCount() const;
    // Whether the text, shrunk as far as it may, still leaves its box.
    bool Overflows() const;
    // Whether some character is in none of the fonts.
    bool LacksGlyph() const;

    void Draw(DrawList& list) const override;

private:
    struct Cache;

    // Sets a field that shaping or layout depends on.
    template <class T, class Value>
    Text& Change(T& field, const Value& value);
    // The cache with its shaped text, or with its layout for the present box, up to date.
    Cache& Shaped() const;
    Cache& LaidOut(float unitsPerPixel) const;

    std::string m_text;
    Font m_font;
    float m_fontSize;
    float m_minFontSize = 0.0f;
    float m_lineSpacing = 1.0f;
    TextAlign m_align = TextAlign::Center;
    TextVAlign m_verticalAlign = TextVAlign::Middle;
    bool m_wrap = true;
    Color m_outlineColor = Color::Hex(0x000000);
    float m_outlineWidth = 0.0f;
    Color m_shadowColor = Color::Hex(0x000000);
    Vec2 m_shadowOffset{0.0f};
    mutable std::unique_ptr<Cache> m_cache;
};

} // namespace Engine
