/*
 * Runs the Unicode line breaker over the whole text, then lets the Thai dictionary add breaks to
 * the same vector. Index i stands for the gap before character i, so index 0 stays false.
 */
#include "engine/text/line_breaks.h"

#include <linebreak.h>
#include <thai/thwbrk.h>

#include <algorithm>
#include <memory>
#include <string>

namespace Engine {
namespace {

// Japanese starts no line with the long-vowel mark or a small kana, which the library allows.
constexpr std::u32string_view kNeverFirst = U"ーぁぃぅぇぉっゃゅょァィゥェォッャュョ";

void AddThaiBreaks(std::u32string_view text, std::vector<bool>& breaks) {
    static const std::unique_ptr<ThBrk, decltype(&th_brk_delete)> dictionary(th_brk_new(nullptr), th_brk_delete);
    if (!dictionary)
        return;

    // Makes one wide character of each character, so the positions found are indices into `text`,
    // and adds the terminator that the library needs.
    const std::wstring wide(text.begin(), text.end());
    std::vector<int> positions(text.size());
    positions.resize(th_brk_wc_find_breaks(dictionary.get(), wide.c_str(), positions.data(), positions.size()));
    // The dictionary decides only between two Thai characters; the Unicode rules keep the edges
    // with other scripts.
    for (const std::size_t at : positions)
        if (at > 0 && at < text.size() && IsThai(text[at - 1]) && IsThai(text[at]))
            breaks[at] = true;
}

} // namespace

std::vector<bool> FindLineBreaks(std::u32string_view text) {
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);

    std::vector<bool> breaks(text.size());
    if (text.empty())
        return breaks;

    std::vector<char> after(text.size());
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), nullptr, after.data());
    // The library marks the break after a character, hence the shift by one. The kana rule vetoes
    // only optional breaks, so a line feed still ends its line.
    for (std::size_t i = 1; i < text.size(); ++i)
        breaks[i] = (after[i - 1] == LINEBREAK_ALLOWBREAK && kNeverFirst.find(text[i]) == kNeverFirst.npos) ||
                    after[i - 1] == LINEBREAK_MUSTBREAK;

    if (std::ranges::any_of(text, IsThai))
        AddThaiBreaks(text, breaks);
    return breaks;
}

} // namespace Engine
