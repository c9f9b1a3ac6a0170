#pragma once

#include <string>
#include <string_view>

namespace Engine {

class FontFace;

// A typeface named by its resource path: a handle that is free to copy. Its file is opened when first needed.
// Characters that it lacks come from the body, Thai and last-resort fonts, in that order.
class Font {
public:
    static constexpr std::string_view kHeadingPath = "fonts/CherryBomb-Regular.otf";
    static constexpr std::string_view kBodyPath = "fonts/Mplus1-ExtraBold.otf";
    static constexpr std::string_view kThaiPath = "fonts/Loma-Bold.otf";
    static constexpr std::string_view kLastResortPath = "fonts/DejaVuSans-Bold.ttf";

    // The body font.
    Font();

    // A path that names no font logs an error when the font is first needed, and the fallbacks stand in.
    static Font Load(std::string_view path);
    // For titles, buttons and numbers.
    static Font Heading() { return Load(kHeadingPath); }
    // For sentences.
    static Font Body() { return {}; }

    const std::string& Path() const;
    bool operator==(const Font&) const = default;

    FontFace& Face() const { return *m_face; }

private:
    explicit Font(FontFace& face) : m_face(&face) {}

    FontFace* m_face;
};

} // namespace Engine
