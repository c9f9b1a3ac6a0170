/*
 * Makes one random change to a text and returns the result. Each change first picks a span, which
 * is a run of certain characters or a bracketed group, and then replaces, repeats or cuts there.
 * The random generator is the sole state, so the same text and generator state give the same
 * damage. A text without a fitting span gets an empty one at its end, which turns a replacement
 * into an addition.
 */
#include "fuzz/mutation.h"

#include <array>
#include <string_view>

namespace Fuzz {

namespace {

using Engine::RandomGenerator;

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz_";
constexpr std::array kExtremeNumbers{"0",     "-1",         "1",           "2",          "7",     "99",  "1000",
                                     "65536", "2147483647", "-2147483648", "4294967296", "1e300", "0.5", "-1e300"};
// Present where a number goes, but no number that an int holds, or a number written as a text.
constexpr std::array kNotNumbers{"\"forty\"", "\"1e400\"", "\"NaN\"", "[[40]]",         "{\"n\": 40}",
                                 "true",      "\"\"",      "\"12\"",  "\"2147483648\"", "\"0.5\""};
constexpr std::array kOtherValues{"null", "true", "[]", "{}", "\"\"", "\"%{}\"", "[[0]]", "-1"};
constexpr int kLargestId = 130;

struct Span {
    std::size_t start;
    std::size_t length;
};

// One of the runs of these characters, each as likely as the next; empty, at the end, when the text has none.
Span PickRun(std::string_view text, std::string_view characters, RandomGenerator& chance) {
    Span picked{text.size(), 0};
    int seen = 0;
    for (std::size_t start = text.find_first_of(characters); start != std::string_view::npos;) {
        const std::size_t end = std::min(text.find_first_not_of(characters, start), text.size());
        // The n-th run replaces the pick with a chance of 1 in n, which evens out: of three runs,
        // the second stays with 1/2 * 2/3 = 1/3.
        if (chance.Range(0, ++seen) == 0)
            picked = {start, end - start};
        start = text.find_first_of(characters, end);
    }
    return picked;
}

Span PickGroup(std::string_view text, RandomGenerator& chance) {
    const std::size_t start = PickRun(text, "{[", chance).start;
    std::size_t end = start;
    // The second condition lets the opening bracket in while the depth is still 0. For "[[0]]" the
    // depth goes 1, 2, 2, 1, 0 and the span is all five characters. A group that never closes
    // reaches to the end of the text.
    for (int depth = 0; end < text.size() && (depth > 0 || end == start); ++end)
        depth += (text[end] == '{' || text[end] == '[') - (text[end] == '}' || text[end] == ']');
    return {start, end - start};
}

std::string Replace(std::string text, Span span, std::string_view replacement) {
    return text.replace(span.start, span.length, replacement);
}

std::string TextOf(const std::string& text, Span span) {
    return text.substr(span.start, span.length);
}

Span PickNumber(std::string_view text, RandomGenerator& chance) {
    const Span number = PickRun(text, kDigits, chance);
    // Takes the minus sign along, or putting -1 in the place of 5 in "-5" would leave "--1".
    if (number.start > 0 && text[number.start - 1] == '-')
        return {number.start - 1, number.length + 1};
    return number;
}

} // namespace

std::string MutateNumber(std::string text, RandomGenerator& chance) {
    const Span number = PickNumber(text, chance);
    return Replace(std::move(text), number, chance.Pick(kExtremeNumbers));
}

std::string Mutate(std::string text, RandomGenerator& chance) {
    enum Change {
        OtherId,
        OtherWord,
        OtherKind,
        RepeatedGroup,
        CutShort,
        NotANumber,
        ExtremeNumber,
        // ExtremeNumber is 6, so Count is 9 and the draws 6, 7 and 8 all reach the default case: a
        // third of the changes are extreme numbers.
        Count = ExtremeNumber + 3
    };
    switch (chance.Range(0, Count)) {
    case OtherId: {
        // Picks digits without their sign, so a negative number stays negative.
        const Span number = PickRun(text, kDigits, chance);
        return Replace(text, number, std::to_string(chance.Range(0, kLargestId)));
    }
    case OtherWord: {
        const Span word = PickRun(text, kLetters, chance);
        // The new word comes from the same text, so it is likely to be one that the reader knows.
        // Both picks may hit the same word and change nothing.
        return Replace(text, word, TextOf(text, PickRun(text, kLetters, chance)));
    }
    case OtherKind: {
        const Span group = PickGroup(text, chance);
        return Replace(text, group, chance.Pick(kOtherValues));
    }
    case RepeatedGroup: {
        const Span group = PickGroup(text, chance);
        // The copy goes in front with a comma, which keeps a list well formed: [{"a":1}] becomes
        // [{"a":1},{"a":1}].
        return text.insert(group.start, TextOf(text, group) + ',');
    }
    case NotANumber: {
        const Span number = PickNumber(text, chance);
        return Replace(text, number, chance.Pick(kNotNumbers));
    }
    case CutShort:
        return text.substr(0, chance.Range(0, static_cast<int>(text.size())));
    default:
        return MutateNumber(std::move(text), chance);
    }
}

} // namespace Fuzz
