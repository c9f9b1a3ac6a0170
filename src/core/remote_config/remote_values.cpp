#include "core/remote_config/remote_values.h"

#include "core/logger.h"
#include "core/text_parsing.h"

#include <cmath>
#include <limits>
#include <optional>

using Engine::Json;

namespace RemoteValues {
namespace {

std::string ListText(const Json& value) {
    return std::string(TextParsing::Trim(value.RawText(), "\"* '"));
}

// Enough of an entry in an error line to find it in its text.
constexpr std::size_t kLongestQuote = 160;

std::string Quote(const Json& entry) {
    std::string text = entry.RawText();
    if (text.size() > kLongestQuote)
        text = text.substr(0, kLongestQuote) + "...";
    return text;
}

/// Of another kind than an object, an entry that holds amounts holds none that can be read: it is refused rather than
/// read as if they were missing. A missing entry holds none.
void RefuseUnlessObject(const Json& entry, std::string_view key) {
    if (!entry.IsNull() && !entry.IsObject())
        throw RefusedAmount(fmt::format("\"{}\" is looked for in {}, which is not an object", key, Quote(entry)));
}

struct Amount {
    double real = 0;
    std::int64_t whole = 0; ///< Cut off, and the most an int64 holds for any more.
};

/// Missing or null, an amount is 0. A present one must be a number, or a text that reads as one, within the range of
/// a double; a negative one, -0.5 and -1e308 included, is refused as well.
Amount ReadAmount(const Json& entry, std::string_view key) {
    RefuseUnlessObject(entry, key);
    const Json value = entry[key];
    if (value.IsNull())
        return {};
    // NaN stands for "no number" here: so a text that reads as NaN is refused with the rest.
    const double real = value.AsDouble(std::numeric_limits<double>::quiet_NaN());
    if (!std::isfinite(real))
        throw RefusedAmount(fmt::format("\"{}\" is {}, not a number that the game can hold", key, value.RawText()));
    if (real < 0)
        throw RefusedAmount(fmt::format("\"{}\" is {}, below 0", key, value.RawText()));
    return {real, value.AsInt64()};
}

} // namespace

int Grant(const Json& entry, std::string_view key) {
    return static_cast<int>(std::min<std::int64_t>(ReadAmount(entry, key).whole, std::numeric_limits<int>::max()));
}

int Price(const Json& entry, std::string_view key) {
    const Amount amount = ReadAmount(entry, key);
    if (amount.whole > std::numeric_limits<int>::max())
        throw RefusedAmount(fmt::format("\"{}\" is {}, more than the game holds", key, entry[key].RawText()));
    // Cut off, it would be free.
    if (amount.whole == 0 && amount.real > 0)
        throw RefusedAmount(fmt::format("\"{}\" is {}, above 0 but below 1", key, entry[key].RawText()));
    return static_cast<int>(amount.whole);
}

std::vector<int> Counts(const Json& entry, std::string_view key) {
    RefuseUnlessObject(entry, key);
    const Json value = entry[key];
    if (value.IsNull())
        return {};
    if (value.IsNumber())
        return {Price(entry, key)};
    if (!value.IsString())
        throw RefusedAmount(fmt::format("\"{}\" is {}, not a list of numbers", key, value.RawText()));
    std::vector<int> counts;
    if (ListText(value).empty())
        return counts;
    for (const std::string& piece : Names(value)) {
        const std::optional<int> count = TextParsing::ParseInt(piece);
        if (count && *count < 0)
            throw RefusedAmount(fmt::format("\"{}\" is {}, below 0", key, value.RawText()));
        if (!count)
            throw RefusedAmount(
                fmt::format("\"{}\" is {}, not a list of whole numbers that the game holds", key, value.RawText()));
        counts.push_back(*count);
    }
    return counts;
}

bool KeepUnlessRefused(std::string_view textKey, const Json& entry, const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const RefusedAmount& error) {
        Logger::e("Left {} out of the remote text {}: {}", Quote(entry), textKey, error.what());
        return false;
    }
}

void CopyBudget::Spend(std::size_t copies, std::size_t bytesEach) {
    if (copies * bytesEach > m_bytesLeft)
        throw Engine::JsonError("the text stands for too many entries");
    m_bytesLeft -= copies * bytesEach;
}

std::vector<Json> Entries(std::string_view text, std::string_view rootKey) {
    return Json::Parse(text)[rootKey].Items();
}

std::vector<std::string> Names(const Json& value, char separator) {
    return TextParsing::Split(ListText(value), separator);
}

std::vector<int> Integers(const Json& value) {
    return TextParsing::ParseIntList(ListText(value));
}

} // namespace RemoteValues
