/*
 * Reads keys, numbers, pairs and colours from authored text. ReadKeys cuts at commas and ReadKey
 * splits each piece into time, value and ease; the value stays text for the caller to convert.
 * Input that a reader rejects goes to Refuse, which throws with that text in the message.
 */
#include "engine/tween/timeline.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace Engine {
namespace {

std::string_view Trim(std::string_view text) {
    // For a text of blanks alone the minimum removes everything, and npos + 1 wraps to 0 below,
    // giving an empty text.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

[[noreturn]] void Refuse(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
}

KeyText ReadKey(std::string_view text, Ease usualEase) {
    // Without a colon the time stays 0.
    KeyText key{.ease = usualEase};
    if (const size_t colon = text.find(':'); colon != text.npos) {
        key.time = ReadNumber(text.substr(0, colon));
        text.remove_prefix(colon + 1);
    }
    text = Trim(text);
    if (const size_t blank = text.rfind(' '); blank != text.npos) {
        const std::string_view lastWord = text.substr(blank + 1);
        // "1.4 OutBack" splits into value and ease, while "1 2" stays whole as a pair. "Step"
        // names no ease, so it clears the usual one and the value jumps.
        if (const std::optional<Ease> ease = ParseEase(lastWord); ease || lastWord == "Step") {
            key.ease = ease;
            text = Trim(text.substr(0, blank));
        }
    }
    key.value = text;
    return key;
}

} // namespace

std::vector<KeyText> ReadKeys(std::string_view text, Ease usualEase) {
    std::vector<KeyText> keys;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(',', start), text.size());
        keys.push_back(ReadKey(text.substr(start, end - start), usualEase));
        start = end + 1;
    }
    // Equal times pass.
    if (!std::ranges::is_sorted(keys, {}, &KeyText::time))
        Refuse(text, "in order of time");
    return keys;
}

float ReadNumber(std::string_view text) {
    text = Trim(text);
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must use up the whole text, so "1.5x" is refused.
    if (error != std::errc() || end != text.data() + text.size())
        Refuse(text, "a number");
    return number;
}

Vec2 ReadPair(std::string_view text) {
    const size_t blank = text.find(' ');
    if (blank == text.npos)
        return Vec2(ReadNumber(text));
    // The second part keeps its leading blank, which ReadNumber trims.
    return {ReadNumber(text.substr(0, blank)), ReadNumber(text.substr(blank))};
}

Color ReadColor(std::string_view text) {
    const std::optional<Color> color = Color::Parse(text);
    if (!color)
        Refuse(text, "a colour");
    return *color;
}

} // namespace Engine
