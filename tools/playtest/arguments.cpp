/*
 * Cuts a command line into words from the left and reads them as numbers, switches or names. What
 * is left is kept trimmed at both ends, so an empty m_rest means that no argument remains. It is
 * only a view, so the text of the line must outlive the Arguments.
 */
#include "playtest/arguments.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Playtest {

namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

template <class T>
std::optional<T> ParseNumber(std::string_view word) {
    // from_chars takes a minus sign but no plus.
    if (word.starts_with('+'))
        word.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    // The whole word must be used up, so "12a" is no number; "inf" and "nan" parse as doubles but
    // are turned down too.
    return error == std::errc{} && end == word.end() && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

template <class T>
T RequireNumber(const std::string& word) {
    const std::optional<T> number = ParseNumber<T>(word);
    if (!number)
        throw std::invalid_argument("expected a number, not \"" + word + '"');
    return *number;
}

} // namespace

Arguments::Arguments(std::string_view line) : m_rest(Trimmed(line)) {}

std::string Arguments::Word() {
    if (m_rest.empty())
        throw std::invalid_argument("an argument is missing");
    const std::size_t quote = m_rest.starts_with('"') ? 1 : 0;
    // For `"a b" c` the quote is 1 and the end 4: the word is `a b`, and the rest starts after the
    // closing quote. Only an unclosed quote can leave npos here.
    const std::size_t end = quote ? m_rest.find('"', 1) : std::min(m_rest.find_first_of(kBlanks), m_rest.size());
    if (end == std::string_view::npos)
        throw std::invalid_argument("a quote is not closed");
    std::string word(m_rest.substr(quote, end - quote));
    m_rest = Trimmed(m_rest.substr(end + quote));
    return word;
}

double Arguments::Number() {
    return RequireNumber<double>(Word());
}

int Arguments::Integer() {
    return RequireNumber<int>(Word());
}

bool Arguments::IsNumberNext() const {
    // Takes the word from a copy, so nothing is used up. An unclosed quote still throws.
    return !IsEmpty() && ParseNumber<double>(Arguments(*this).Word());
}

bool Arguments::Switch() {
    const std::string word = Word();
    if (word != "on" && word != "off")
        throw std::invalid_argument("expected on or off, not \"" + word + '"');
    return word == "on";
}

std::string Arguments::Rest() {
    return std::string(std::exchange(m_rest, {}));
}

std::string Arguments::Name() {
    // An empty rest goes to Word for the sake of its exception.
    return m_rest.empty() || m_rest.starts_with('"') ? Word() : Rest();
}

} // namespace Playtest
