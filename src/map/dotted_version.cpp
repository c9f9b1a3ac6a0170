/*
 * Turns each version text into a list of numbers and leaves the comparison to the lists' own
 * ordering.
 */
#include "map/dotted_version.h"

#include "core/text_parsing.h"

#include <algorithm>

namespace {

std::vector<int> NumbersOf(std::string_view version) {
    std::vector<int> numbers;
    for (const std::string& piece : TextParsing::Split(TextParsing::Trim(version), '.'))
        numbers.push_back(TextParsing::ParseInt(piece.substr(0, piece.find_first_not_of("0123456789"))).value_or(0));
    // Without this "1.10" would come before "1.10.0", since a list sorts ahead of a longer one
    // that it begins.
    while (!numbers.empty() && numbers.back() == 0)
        numbers.pop_back();
    return numbers;
}

} // namespace

std::strong_ordering CompareVersions(std::string_view a, std::string_view b) {
    return NumbersOf(a) <=> NumbersOf(b);
}
