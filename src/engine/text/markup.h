#pragma once

#include "engine/core/math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// What tags say about one character; where they say nothing, the text's own setting holds.
struct CharacterStyle {
    std::optional<float> size;
    std::optional<Color> color;
};

// A text with its `<size>` and `<color>` tags taken out and turned into a style for each character.
struct Markup {
    // Bytes that are not UTF-8 become the replacement character; a tag that makes no sense stays as text.
    static Markup Parse(std::string_view text);

    // The characters as UTF-8.
    std::string plain;
    std::u32string characters;
    std::vector<CharacterStyle> styles;
};

// Takes one character off the front of a text that is not empty; a byte that is not UTF-8 gives the replacement
// character.
char32_t TakeUtf8Character(std::string_view& text);

} // namespace Engine
