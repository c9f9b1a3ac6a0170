// The colours of the numbers that float over the board.
#pragma once

#include "engine/text/text.h"

#include <string>
#include <string_view>
#include <vector>

class BallStats;
namespace Engine {
class Json;
}

struct FloatingScoreColorField {
    std::string colorName;
    // The face and outline colours.
    Engine::TextMaterial colorMaterial;
};

struct FloatingScoreColorConfigures {
    // Read once per run from tables/floating_score_colors.json.
    static const FloatingScoreColorConfigures& Shipped();
    static FloatingScoreColorConfigures Parse(const Engine::Json& json);

    // The first entry stands in for an unknown name.
    const FloatingScoreColorField& GetColorByName(std::string_view colorName) const;
    const FloatingScoreColorField& GetFloatingColorByBallStats(const BallStats& ballStats) const;

    std::vector<FloatingScoreColorField> floatingScoreColors;
};
