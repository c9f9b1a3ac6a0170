/*
 * Wraps a text to a width counted in columns and shortens it to a number of lines. Each line of
 * the input is decoded and wrapped on its own, at the breaks that the engine finds. The result is
 * then split into lines again, and if there are too many, a line of dots replaces the middle, so
 * that the beginning and the end stay readable.
 */
#include "app/message_box.h"

#include "engine/text/line_breaks.h"
#include "engine/text/markup.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::pair<char32_t, char32_t> kWideRanges[] = {
    {0x1100, 0x115F}, {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xA000, 0xA4CF},
    {0xAC00, 0xD7A3}, {0xF900, 0xFAFF}, {0xFE30, 0xFE4F}, {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6}, {0x20000, 0x3FFFD},
};

int ColumnsOf(char32_t character) {
    const auto holds = [&](const auto& range) { return character >= range.first && character <= range.second; };
    return std::ranges::any_of(kWideRanges, holds) ? 2 : 1;
}

// One line without a line feed.
void Wrap(std::string_view line, int columns, std::string& wrapped) {
    std::u32string characters;
    // Where each character starts in `line`, and where the line ends.
    std::vector<std::size_t> starts;
    for (std::string_view rest = line; !rest.empty();) {
        starts.push_back(line.size() - rest.size());
        characters.push_back(Engine::TakeUtf8Character(rest));
    }
    // One entry more than there are characters, so that emit can look up the end of the line as
    // well.
    starts.push_back(line.size());
    const std::vector<bool> mayBreakBefore = Engine::FindLineBreaks(characters);

    const auto emit = [&](std::size_t from, std::size_t to) {
        std::string_view part = line.substr(starts[from], starts[to] - starts[from]);
        while (part.ends_with(' '))
            part.remove_suffix(1);
        wrapped += part;
    };
    std::size_t lineStart = 0;
    std::size_t lastBreak = 0;
    int width = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (mayBreakBefore[i])
            lastBreak = i;
        width += ColumnsOf(characters[i]);
        // Spaces at the end of a line are left out, so they never push it over the edge.
        if (width <= columns || i == lineStart || characters[i] == U' ')
            continue;
        // At 8 columns, "hello world" overflows at the "r": the last break is before the "w", so
        // "hello" goes out without its space and "wor" opens the next line with width 3. A word
        // with no break in this line is cut before the character that overflows.
        const std::size_t cut = lastBreak > lineStart ? lastBreak : i;
        emit(lineStart, cut);
        wrapped += '\n';
        lineStart = cut;
        width = 0;
        for (std::size_t j = cut; j <= i; ++j)
            width += ColumnsOf(characters[j]);
    }
    emit(lineStart, characters.size());
}

} // namespace

std::string WrapForMessageBox(std::string_view text, int columns, int maxLines) {
    std::string wrapped;
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        Wrap(text.substr(start, end - start), columns, wrapped);
        if (end == text.size())
            break;
        wrapped += '\n';
        start = end + 1;
    }

    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(wrapped.find('\n', start), wrapped.size());
        // These views point into `wrapped`, which must stay unchanged until the shortened text is
        // built.
        lines.push_back(std::string_view(wrapped).substr(start, end - start));
        if (end == wrapped.size())
            break;
        start = end + 1;
    }
    if (std::ssize(lines) <= maxLines)
        return wrapped;
    // One line is set aside for the dots. Ten lines with a limit of 6 keep 5: the first 3 and the
    // last 2. At least 2 are kept, so a limit below 3 still gives three lines.
    const auto kept = static_cast<std::size_t>(std::max(maxLines - 1, 2));
    const std::size_t head = kept - kept / 2;
    const std::size_t tail = kept / 2;
    std::string shortened;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == head)
            shortened += "...\n";
        if (i < head || i >= lines.size() - tail)
            (shortened += lines[i]) += '\n';
    }
    shortened.pop_back();
    return shortened;
}
