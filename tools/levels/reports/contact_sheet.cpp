/*
 * Builds one SVG string from many boards, ten to a row, each with its label above it.
 * DrawContactSheet gives each board its corner, DrawBoard turns cells into coordinates, and
 * DrawBall paints a single ball with its ring and mark. Sizes derive from kRadius, apart from the
 * label, text and stroke sizes.
 */
#include "levels/reports/contact_sheet.h"

#include "board/level/level_data.h"
#include "core/utils.h"

#include <fmt/format.h>

#include <algorithm>

namespace Levels {
namespace {

constexpr int kBoardsAcross = 10;
constexpr float kRadius = 7;
// The square root of 3 times the radius. As a column is one radius wide, a ball one column aside
// in the next row lies exactly two radii away and touches.
constexpr float kRowHeight = 1.732f * kRadius;
constexpr float kBoardWidth = 25 * kRadius;
constexpr float kLabelHeight = 34;
// Indexed by a colour ball's subtype; at() throws for a subtype past the last entry.
constexpr std::array kColors{"#3d9bf0", "#58c445", "#ffb02e", "#f0483e", "#b067e8"};

const char* RingOf(ShieldType shield) {
    if (shield == ShieldType::None)
        return "none";
    if (Zorvik::Utils::IsCreeperShield(shield))
        return "#0a5a14";
    return shield == ShieldType::Ice ? "#e6fbff" : shield == ShieldType::Rock ? "#777777" : "#ffff00";
}

std::string DrawBall(const BallGroup& ball, bool isTarget, float x, float y) {
    const char* fill = Zorvik::Utils::IsColorBall(ball.Type()) ? kColors.at(ball.Subtype())
                       : isTarget                              ? "#8a5a2b"
                                                               : "#c8c8c8";
    // Half of the 3 wide stroke lies outside the circle, so a ringed ball is drawn at 5.5 and
    // still ends at 7 like the others.
    const float radius = ball.Shield() == ShieldType::None ? kRadius : kRadius - 1.5f;
    std::string svg = fmt::format(R"(<circle cx="{}" cy="{:.1f}" r="{}" fill="{}" stroke="{}" stroke-width="3"/>)", x,
                                  y, radius, fill, RingOf(ball.Shield()));
    if (isTarget)
        svg += fmt::format(R"(<circle cx="{}" cy="{:.1f}" r="3.5" fill="white"/>)", x, y);
    else if (ball.Type() != BallType::ColorBall)
        svg +=
            fmt::format(R"(<text x="{}" y="{:.1f}" font-size="9">{}</text>)", x, y + 3, static_cast<int>(ball.Type()));
    return svg;
}

std::string DrawBoard(const Exhibit& exhibit, float left, float top) {
    const LevelData& level = *exhibit.level;
    // The sheet's root element centres all text, so x is the middle of the board.
    std::string svg = fmt::format(R"(<text x="{}" y="{:.1f}" font-size="12" fill="white">{}</text>)",
                                  left + kBoardWidth / 2, top + kLabelHeight / 2 + 3, exhibit.label);
    for (int cell = 0; cell < std::ssize(level.ballArray); ++cell)
        if (const auto& ball = level.ballArray[cell])
            svg += DrawBall(*ball, ball->Type() == level.targetBallType,
                            left + kRadius * (2.5f + static_cast<float>(level.GetColWithIndex(cell))),
                            top + kLabelHeight + kRowHeight * static_cast<float>(level.GetRowWithIndex(cell)));
    return svg + '\n';
}

} // namespace

std::string DrawContactSheet(const std::vector<Exhibit>& exhibits) {
    std::string boards;
    float top = 0;
    float bottom = 0;
    for (std::size_t i = 0; i < exhibits.size(); ++i) {
        // A new row starts below the tallest board so far: boards of 10 and 14 rows from 0 put it
        // at 34 + 14 * 12.124, about 204.
        if (i % kBoardsAcross == 0)
            top = bottom;
        boards += DrawBoard(exhibits[i], kBoardWidth * static_cast<float>(i % kBoardsAcross), top);
        bottom = std::max(bottom, top + kLabelHeight + kRowHeight * static_cast<float>(exhibits[i].level->Rows()));
    }
    // Put together last, since the height is known only now. The background comes before the
    // boards because SVG paints in document order.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{:.0f}" font-family="sans-serif" )"
                       R"(text-anchor="middle"><rect width="100%" height="100%" fill="#22303c"/>{}</svg>)",
                       kBoardWidth * kBoardsAcross, bottom, boards);
}

} // namespace Levels
