// Where each remote text keeps its amounts, and what each holds, written apart from the readers so that the remote
// target can tell when one of them read an amount wrongly.
#pragma once

#include "engine/json/json.h"

#include <map>
#include <string>
#include <string_view>

namespace Fuzz {

struct TextAmounts {
    /// The entries of the text's list that hold an amount that must be refused: each must be logged at least once.
    int refusedEntries = 0;
    /// By field, how many of the prices and counts that a record can take from the text are missing or 0. A record
    /// that holds more zeros than that read a present amount as 0.
    std::map<std::string, int, std::less<>> zerosAllowed;
};

TextAmounts FindAmounts(std::string_view textKey, const Engine::Json& text);

} // namespace Fuzz
