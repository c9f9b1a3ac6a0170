// The colours in which trails, aim dots and effects show a ball's colour.
#pragma once

#include "engine/core/math.h"

struct ColorConfigureSO {
    /// Read once from tables/ball_colors.json.
    static const ColorConfigureSO& Shipped();

    Engine::Color red;
    Engine::Color blue;
    Engine::Color green;
    Engine::Color violet;
    Engine::Color orange;
    Engine::Color white;
};
