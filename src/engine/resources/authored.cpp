/*
 * Checks and unpacks hand-written JSON: unknown member names are refused with a message that lists
 * the allowed ones, and short forms are widened to full ones.
 */
#include "engine/resources/authored.h"

namespace Engine::Authored {

void CheckKeys(const Json& object, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : object.Members())
        if (std::ranges::find(known, key) == known.end())
            throw std::invalid_argument(fmt::format("\"{}\" is none of {}", key, fmt::join(known, ", ")));
}

Vec2 Pair(const Json& json, Vec2 fallback) {
    if (json.IsArray())
        return {json[0].AsFloat(), json[1].AsFloat()};
    // Only null takes the fallback; a plain 5 becomes (5, 5).
    return json.IsNull() ? fallback : Vec2(json.AsFloat());
}

std::vector<Json> OneOrMany(const Json& json) {
    return json.IsArray() || json.IsNull() ? json.Items() : std::vector<Json>(1, json);
}

} // namespace Engine::Authored
