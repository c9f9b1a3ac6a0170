/*
 * Picks the text colours for a floating number from the ball that earned it. The ball's type and
 * subtype give a colour name, and the name is looked up in a table read from JSON. Both steps have
 * a fallback, so an unknown ball still gets a colour.
 */
#include "level_ui/feedback/floating_score_color_configures.h"

#include "board/model/ball_stats.h"
#include "core/array_extensions.h"
#include "core/utils.h"
#include "engine/resources/authored.h"

#include <array>

namespace {

constexpr std::array kColorNames{"blue", "green", "orange", "red", "violet"};

// A colour that cannot be parsed stops the load here instead of turning into a default.
Engine::Color ReadColor(const Engine::Json& text) {
    return Engine::Color::Parse(text.AsString()).value();
}

std::string_view ColorNameOf(const BallStats& stats) {
    if (Zorvik::Utils::IsColorBall(stats.Type())) {
        // The subtype is an index into kColorNames, so the two orders must agree: 0 gives "blue",
        // 4 gives "violet", and 5 or more gives "white".
        const auto color = static_cast<std::size_t>(stats.Subtype());
        return color < kColorNames.size() ? kColorNames[color] : "white";
    }
    switch (stats.Type()) {
    case BallType::BoosterFireball:
        return "red";
    case BallType::BoosterRocket:
        return "green";
    default:
        return "white";
    }
}

} // namespace

const FloatingScoreColorConfigures& FloatingScoreColorConfigures::Shipped() {
    return *Engine::Authored::Load<FloatingScoreColorConfigures>("tables/floating_score_colors.json");
}

FloatingScoreColorConfigures FloatingScoreColorConfigures::Parse(const Engine::Json& json) {
    FloatingScoreColorConfigures table;
    for (const Engine::Json& row : json.Items()) {
        Engine::Authored::CheckKeys(row, {"name", "face", "outline"});
        table.floatingScoreColors.push_back(
            {row["name"].AsString(), {ReadColor(row["face"]), ReadColor(row["outline"])}});
    }
    return table;
}

const FloatingScoreColorField& FloatingScoreColorConfigures::GetColorByName(std::string_view colorName) const {
    const auto* found = ArrayExtensions::FindBy(floatingScoreColors, &FloatingScoreColorField::colorName, colorName);
    // The fallback needs at least one row; on an empty table `at` throws.
    return found ? *found : floatingScoreColors.at(0);
}

const FloatingScoreColorField&
FloatingScoreColorConfigures::GetFloatingColorByBallStats(const BallStats& ballStats) const {
    return GetColorByName(ColorNameOf(ballStats));
}
