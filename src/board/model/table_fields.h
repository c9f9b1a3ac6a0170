// Reads the fields that the board's tables share. A name that means nothing is an error of the table.
#pragma once

#include "board/model/ball_type.h"
#include "engine/json/json.h"

#include <vector>

inline BallType ReadBallType(const Engine::Json& name) {
    if (const auto type = BallTypeFromName(name.AsString()))
        return *type;
    throw Engine::JsonError("Unknown ball type " + name.RawText());
}

inline ShieldType ReadShieldType(const Engine::Json& name) {
    if (const auto shield = ShieldTypeFromName(name.AsString()))
        return *shield;
    throw Engine::JsonError("Unknown shield type " + name.RawText());
}

inline std::vector<int> ReadIntegers(const Engine::Json& array) {
    std::vector<int> numbers;
    for (const Engine::Json& item : array.Items())
        numbers.push_back(item.AsInt());
    return numbers;
}
