// The shipped string tables, as the tests of the content read them.
#pragma once

#include "engine/json/json.h"

#include <array>
#include <map>
#include <string>

inline constexpr std::array kLanguages{"en", "fr", "de", "it", "id", "th", "ms", "ja", "pt", "es"};

using StringTable = std::map<std::string, std::string>;

inline StringTable ReadStringTable(const std::string& language) {
    StringTable table;
    for (const auto& [term, text] : Engine::Json::Load("strings/" + language + ".json").Members())
        table[term] = text.AsString();
    return table;
}
