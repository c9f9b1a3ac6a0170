/*
 * Reads a tagged text from front to back and splits it into plain UTF-8, characters and styles. A
 * tag that makes sense changes one of two stacks and leaves no character; anything else is decoded
 * and takes the tops of both stacks as its style. Characters and styles grow together, so one
 * index serves both, while the plain text is counted in bytes.
 */
#include "engine/text/markup.h"

#include <bit>
#include <charconv>

namespace Engine {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";
constexpr float kLargestSize = 1000.0f;

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"white", 0xFFFFFF},  {"black", 0x000000},  {"red", 0xFF0000},    {"green", 0x008000}, {"blue", 0x0000FF},
    {"yellow", 0xFFFF00}, {"orange", 0xFFA500}, {"purple", 0x800080}, {"brown", 0xA52A2A}, {"grey", 0x808080},
};

// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits tell the length: none for ASCII, three for 0xE3 (11100011). Exactly one
    // marks a continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacement;

    // Keeps the payload bits of the first byte: for a length of 3 the mask is 0x0F.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit is left in place and starts the next character, so E3 41
        // gives a replacement and then an A.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Refuses characters written longer than needed: C0 80 decodes to 0, which is below the 0x80
    // that two bytes must reach.
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < kSmallestOfLength[length] || character > 0x10FFFF || surrogate ? kReplacement : character;
}

std::optional<float> ParseSize(std::string_view text) {
    float size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    // The number must fill the whole value, so "12px" is refused.
    const bool isNumber = error == std::errc{} && end == text.data() + text.size();
    return isNumber && size > 0 && size <= kLargestSize ? std::optional(size) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, rgb] : kNamedColors)
        if (text == name)
            return Color::Hex(rgb);
    return Color::Parse(text);
}

// The values of the open tags of one name, innermost last.
template <class T>
class TagStack {
public:
    TagStack(std::string_view name, std::optional<T> (*parse)(std::string_view)) : m_name(name), m_parse(parse) {}

    // Whether what stood between the angle brackets was a tag of this name.
    bool Apply(std::string_view tag) {
        // A closing tag with nothing open is not a tag and stays as text. Each name has its own
        // stack, so size and color tags may overlap without being nested.
        if (tag.starts_with('/') && tag.substr(1) == m_name && !m_open.empty()) {
            m_open.pop_back();
            return true;
        }
        // The name must be followed at once by an equals sign: "size=20" passes "20" on, while
        // "size" alone is text.
        if (!tag.starts_with(m_name) || !tag.substr(m_name.size()).starts_with('='))
            return false;
        const std::optional<T> value = m_parse(tag.substr(m_name.size() + 1));
        if (value)
            m_open.push_back(*value);
        return value.has_value();
    }

    std::optional<T> Current() const { return m_open.empty() ? std::nullopt : std::optional(m_open.back()); }

private:
    std::string_view m_name;
    std::optional<T> (*m_parse)(std::string_view);
    std::vector<T> m_open;
};

} // namespace

char32_t TakeUtf8Character(std::string_view& text) {
    return TakeCharacter(text);
}

Markup Markup::Parse(std::string_view text) {
    Markup markup;
    TagStack<float> sizes("size", ParseSize);
    TagStack<Color> colors("color", ParseColor);
    while (!text.empty()) {
        // If the tag is refused, only its "<" is taken as a character, and reading goes on right
        // after it. In "<<size=20>" the first bracket is therefore text and the rest still a tag.
        if (const std::size_t close = text.front() == '<' ? text.find('>') : text.npos; close != text.npos) {
            const std::string_view tag = text.substr(1, close - 1);
            if (sizes.Apply(tag) || colors.Apply(tag)) {
                text.remove_prefix(close + 1);
                continue;
            }
        }
        const std::string_view before = text;
        const char32_t character = TakeCharacter(text);
        // Dropped from all three results, so a Windows line end counts as one line feed.
        if (character == U'\r')
            continue;
        // What TakeCharacter removed is the character's own bytes, copied as they are, except that
        // broken ones must not get into the plain text. A tab stays a tab here but is shaped as a
        // space.
        markup.plain += character == kReplacement ? kReplacementUtf8 : before.substr(0, before.size() - text.size());
        markup.characters += character == U'\t' ? U' ' : character;
        markup.styles.push_back({sizes.Current(), colors.Current()});
    }
    return markup;
}

} // namespace Engine
