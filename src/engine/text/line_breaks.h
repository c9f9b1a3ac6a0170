#pragma once

#include <string_view>
#include <vector>

namespace Engine {

// For each character, whether a line may wrap just before it: Unicode's rules, which cover Japanese, and a
// dictionary for Thai, which has no spaces between its words.
std::vector<bool> FindLineBreaks(std::u32string_view text);

constexpr bool IsThai(char32_t character) {
    return character >= U'\u0E01' && character <= U'\u0E5B';
}

} // namespace Engine
