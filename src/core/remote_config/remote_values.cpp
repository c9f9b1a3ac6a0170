#include "core/remote_config/remote_values.h"

#include "core/logger.h"
#include "core/text_parsing.h"

#include <limits>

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

/// Negative ones, -0.5 and -1e308 included, are refused; the rest is read as every other integer is.
std::int64_t WholeAmount(const Json& entry, std::string_view key) {
    const Json value = entry[key];
    if (value.AsDouble() < 0)
        throw RefusedAmount(fmt::format("\"{}\" is {}, below 0", key, value.RawText()));
    return value.AsInt64();
}

} // namespace

int Grant(const Json& entry, std::string_view key) {
    return static_cast<int>(std::min<std::int64_t>(WholeAmount(entry, key), std::numeric_limits<int>::max()));
}

int Price(const Json& entry, std::string_view key) {
    const std::int64_t amount = WholeAmount(entry, key);
    if (amount > std::numeric_limits<int>::max())
        throw RefusedAmount(fmt::format("\"{}\" is {}, more than the game holds", key, entry[key].RawText()));
    return static_cast<int>(amount);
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
