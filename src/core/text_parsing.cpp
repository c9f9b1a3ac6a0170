/*
 * Turns delimited text and numbers into values, answering malformed numbers with an empty optional
 * instead of an exception. The number parsers rest on std::from_chars, which ignores the locale,
 * skips no leading blanks and takes no plus sign, so " 5" and "+5" fail. ParseIntList builds on
 * Split and ParseInt.
 */
#include "core/text_parsing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace TextParsing {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number number{};
    const char* begin = text.data();
    const char* end = begin + text.size();
    // Parsing stops at the first unusable character, so only the comparison with the end rejects
    // "12a".
    const auto [stop, error] = std::from_chars(begin, end, number);
    return error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator)
            pieces.emplace_back();
        else
            pieces.back() += character;
    }
    return pieces;
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    const std::size_t first = text.find_first_not_of(characters);
    // The result is a view into the caller's text and must not outlive it.
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    const std::optional<double> number = Parse<double>(text);
    // from_chars also reads "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<int> ParseCounter(std::string_view text) {
    std::int64_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // An out-of-range number still consumes its digits, so the whole-text test holds for it too.
    if (stop != end || (error != std::errc{} && error != std::errc::result_out_of_range))
        return std::nullopt;
    if (error == std::errc::result_out_of_range)
        return text.starts_with('-') ? 0 : std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp<std::int64_t>(number, 0, std::numeric_limits<int>::max()));
}

std::vector<int> ParseIntList(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(text, ',')) {
        if (const std::optional<int> number = ParseInt(piece))
            numbers.push_back(*number);
    }
    return numbers;
}

} // namespace TextParsing
