#include "fuzz/remote_amounts.h"

#include "core/text_parsing.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
#include <set>
#include <span>
#include <vector>

namespace Fuzz {

namespace {

using Engine::Json;

enum class Kind {
    Grant, ///< From 0, and any more than an int holds is the most it holds.
    Price, ///< From 0 to the most an int holds; never 0 unless written so or missing.
    Count, ///< As a price, but no record of it is counted for zeros.
    List,  ///< Counts in one text, split at ",".
};

enum class Reading { Absent, Zero, Positive, Refused };

/// A key of an object, "[]" for each item of an array, or "[paid]" for those items whose "type" is "trial" or "fee".
using Path = std::vector<std::string_view>;

struct Place {
    std::string_view textKey;
    Path path;
    std::string_view field;
    Kind kind;
    /// The list of the same object whose every piece makes a copy of the record.
    std::string_view copiesBy = {};
};

const Place kPlaces[] = {
    {"product_id", {"product_id", "[]"}, "money", Kind::Price},
    {"daily_gift", {"daily_gift", "data", "[]", "items", "[]"}, "number", Kind::Grant},
    {"daily_gift", {"bonus", "data", "[]", "items", "[]"}, "number", Kind::Grant},
    {"buy_booster", {"buy_booster", "[]", "items", "[]"}, "number", Kind::Grant},
    {"buy_booster", {"buy_booster", "[]", "items", "[]"}, "coins", Kind::Price},
    {"buy_coins", {"buy_coins", "[]"}, "number", Kind::Grant},
    {"iap_config", {"iap_config", "[]"}, "money", Kind::Price},
    {"iap_config", {"iap_config", "[]", "items", "[]"}, "number", Kind::Grant},
    {"iap_config", {"iap_config", "[]", "bonus", "[]"}, "number", Kind::Grant},
    {"out_of_move", {"out_of_move", "[]", "config", "[]", "times", "[]", "coin"}, "money", Kind::Price},
    {"out_of_move", {"out_of_move", "[]", "config", "[]", "times", "[]", "coin"}, "extra_bubbles", Kind::Grant},
    {"out_of_move", {"out_of_move", "[]", "config", "[]", "times", "[]", "video"}, "extra_bubbles", Kind::Grant},
    {"add_bubbles_from_lavar", {"add_bubbles_from_lavar", "[]"}, "coins", Kind::Price},
    {"add_bubbles_from_lavar", {"add_bubbles_from_lavar", "[]"}, "remain_bubbles", Kind::Price},
    {"add_bubbles_from_lavar", {"add_bubbles_from_lavar", "[]"}, "extra_bubbles", Kind::Grant},
    {"event_config", {"event_config", "[]"}, "skip_waiting_next_quest_coin", Kind::Price},
    {"event_config", {"event_config", "[]", "condition", "[]"}, "skip_quest_coin", Kind::Price, "time"},
    {"event_config", {"event_config", "[]", "condition", "[]"}, "time", Kind::List},
    {"event_config", {"event_config", "[]", "condition", "[]", "reward", "[]"}, "number", Kind::Grant},
    {"user_segmentation",
     {"user_segmentation", "level_config", "[]", "segmentation", "[]"},
     "ball_in_game",
     Kind::Price},
    {"user_segmentation", {"user_segmentation"}, "number_level_identification", Kind::Count},
    {"user_segmentation", {"user_segmentation", "segment_config", "[]"}, "number_lose", Kind::Count},
    {"user_segmentation", {"user_segmentation", "segment_config", "[]"}, "number_win", Kind::Count},
    {"update", {"update", "rewards", "[]"}, "number", Kind::Grant},
    {"iap_product_config", {"iap_product_config", "[]", "packs", "[]"}, "money", Kind::Price},
    {"iap_product_config", {"iap_product_config", "[]", "packs", "[]", "items", "[]"}, "number", Kind::Grant},
    {"iap_product_config", {"iap_product_config", "[]", "packs", "[]", "bonus", "[]"}, "number", Kind::Grant},
    {"piggy_bank", {"piggy_bank", "[]", "config", "[paid]"}, "capacity_coin", Kind::Count},
    {"piggy_bank", {"piggy_bank", "[]", "reward", "[]"}, "coin", Kind::Grant},
    {"piggy_bank", {"piggy_bank", "[]", "reward", "[]"}, "star", Kind::Count},
    {"money_tree", {"money_tree", "[]", "config", "[paid]"}, "day", Kind::Count},
    {"money_tree", {"money_tree", "[]", "config", "[paid]", "reward", "[]"}, "number", Kind::Grant},
};

/// A number, or a text that holds one and nothing else but blanks at its ends.
std::optional<double> Real(const Json& value) {
    if (value.IsNumber())
        return value.AsDouble();
    if (!value.IsString())
        return std::nullopt;
    const std::string whole = value.AsString();
    const std::string_view text = TextParsing::Trim(whole);
    double real = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), real);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || !std::isfinite(real))
        return std::nullopt;
    return real;
}

Reading ReadAmount(const Json& value, Kind kind) {
    const std::optional<double> real = Real(value);
    if (!real || *real < 0)
        return Reading::Refused;
    constexpr double kBeyondAnInt = 2147483648.0;
    if (kind != Kind::Grant && (*real >= kBeyondAnInt || (*real > 0 && *real < 1)))
        return Reading::Refused;
    return *real < 1 ? Reading::Zero : Reading::Positive;
}

/// "3,6,10": each piece a whole number of an int from 0; none at all for an empty text.
std::pair<Reading, int> ReadList(const Json& value) {
    if (value.IsNull())
        return {Reading::Absent, 0};
    if (!value.IsString())
        return {ReadAmount(value, Kind::Price), 1};
    const std::string whole = value.AsString();
    const std::string_view text = TextParsing::Trim(whole, "\"* '");
    if (text.empty())
        return {Reading::Absent, 0};
    int pieces = 0;
    for (std::size_t start = 0; start <= text.size(); ++pieces) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        std::string_view piece = text.substr(start, end - start);
        start = end + 1;
        const bool isNegative = piece.starts_with('-');
        piece.remove_prefix(isNegative ? 1 : 0);
        if (piece.empty() || !std::ranges::all_of(piece, [](char c) { return c >= '0' && c <= '9'; }))
            return {Reading::Refused, 0};
        piece = piece.substr(std::min(piece.find_first_not_of('0'), piece.size()));
        const bool isBeyondAnInt = piece.size() > 10 || (piece.size() == 10 && piece > "2147483647");
        if ((isNegative && !piece.empty()) || isBeyondAnInt)
            return {Reading::Refused, 0};
    }
    return {Reading::Positive, pieces};
}

bool IsPaidPeriod(const Json& config) {
    const std::string type = config["type"].AsString();
    return type == "trial" || type == "fee";
}

/// Calls `visit` with each object at the end of the path, or what is no object in its way, and the name of the entry of
/// the text's list that holds it: the path up to the first array, and the index in it.
template <class Visit>
void Walk(const Json& value, std::span<const std::string_view> path, const std::string& entry, bool isInEntry,
          const Visit& visit) {
    if (path.empty()) {
        visit(value, entry);
        return;
    }
    const std::string_view step = path.front();
    const auto isList = [](std::string_view part) { return part == "[]" || part == "[paid]"; };
    if (!isList(step)) {
        // What is no object holds no keys: an amount looked for in it is refused, and a list under it is none.
        if (!value.IsNull() && !value.IsObject()) {
            if (std::ranges::none_of(path, isList))
                visit(value, entry);
            return;
        }
        Walk(value[step], path.subspan(1), isInEntry ? entry : fmt::format("{}.{}", entry, step), isInEntry, visit);
        return;
    }
    const std::vector<Json> items = value.Items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (step == "[]" || IsPaidPeriod(items[i]))
            Walk(items[i], path.subspan(1), isInEntry ? entry : fmt::format("{}#{}", entry, i), true, visit);
}

} // namespace

TextAmounts FindAmounts(std::string_view textKey, const Json& text) {
    TextAmounts amounts;
    // The readers find nothing under the keys of a text that is no object.
    if (!text.IsObject())
        return amounts;
    std::set<std::string> refusedEntries;
    for (const Place& place : kPlaces) {
        if (place.textKey != textKey)
            continue;
        const auto visit = [&](const Json& holder, const std::string& entry) {
            const Json value = holder[place.field];
            const bool isNoObject = !holder.IsNull() && !holder.IsObject();
            const Reading reading = isNoObject                 ? Reading::Refused
                                    : value.IsNull()           ? Reading::Absent
                                    : place.kind == Kind::List ? ReadList(value).first
                                                               : ReadAmount(value, place.kind);
            if (reading == Reading::Refused)
                refusedEntries.insert(entry);
            if (place.kind != Kind::Price || (reading != Reading::Absent && reading != Reading::Zero))
                return;
            const int copies = place.copiesBy.empty() ? 1 : ReadList(holder[place.copiesBy]).second;
            amounts.zerosAllowed[std::string(place.field)] += copies;
        };
        Walk(text, place.path, "", false, visit);
    }
    amounts.refusedEntries = static_cast<int>(refusedEntries.size());
    return amounts;
}

} // namespace Fuzz
