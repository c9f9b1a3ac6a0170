/*
 * Draws the map levels' win rates as strips stacked in one SVG, with a legend on top and the
 * command line that made it at the bottom. DrawStrip works in a frame whose origin is its own 0%
 * line, and DrawWinRatePlot moves each strip into place. X and Y convert a level number and a
 * tally into that frame, so lines, dots and labels agree.
 */
#include "levels/reports/win_rate_plot.h"

#include "levels/catalogue.h"

#include <fmt/format.h>

namespace Levels {
namespace {

constexpr int kLevelsPerStrip = 100;
// Whole strips only: levels beyond the last full hundred would not be drawn.
constexpr int kStrips = kMapLevels / kLevelsPerStrip;
constexpr int kLevelWidth = 9;
constexpr int kStripHeight = 100;
constexpr int kMargin = 40;
constexpr char kFittedColor[] = "#1f6fc4";
constexpr char kFreshColor[] = "#e8871a";
constexpr char kRandomColor[] = "#c4302b";
constexpr char kCommand[] =
    "Made from the project's root by: make build; build/levels tune; the redrafts of docs/levels.md; build/levels "
    "measure; build/levels ship";

// In a strip's own frame, where y is minus the percentage.
int X(int number) {
    // Level 1 lies at 9 and level 100 at 900; level 101 is back at 9, in the next strip.
    return ((number - 1) % kLevelsPerStrip + 1) * kLevelWidth;
}
float Y(const Tally& tally) {
    // SVG's y grows downwards, hence the sign: a rate of 0.6 gives -60. One unit is one percent
    // only while kStripHeight is 100, and the fixed numbers in DrawStrip count on that.
    return -kStripHeight * tally.Rate();
}

std::string DrawStrip(const TuningTable& table, int firstLevel) {
    constexpr int kWidth = (kLevelsPerStrip + 1) * kLevelWidth;
    // The band reaches from 90% down to 30%.
    std::string svg = fmt::format(R"(<rect y="-90" width="{}" height="60" fill="#eaf4e4"/>)", kWidth);
    for (const int percent : {0, 30, 90})
        svg += fmt::format(R"(<path d="M0 -{0}h{1}" stroke="#bbb"/><text x="-4" y="{2}" text-anchor="end">{0}%</text>)",
                           percent, kWidth, 4 - percent);

    std::string fitted;
    std::string random;
    for (int number = firstLevel; number < firstLevel + kLevelsPerStrip; ++number) {
        // Relies on the catalogue holding map level n at index n - 1. A level without an entry in
        // the table makes at() throw.
        const Tuning& tuning = table.at(Catalogue()[number - 1].name);
        fitted += fmt::format("{},{:.0f} ", X(number), Y(tuning.fitted));
        random += fmt::format("{},{:.0f} ", X(number), Y(tuning.random));
        // A level that has not been measured has no fresh plays and gets no dot.
        if (tuning.fresh.plays > 0)
            svg += fmt::format(R"(<circle cx="{}" cy="{:.0f}" r="2" fill="{}"/>)", X(number), Y(tuning.fresh),
                               kFreshColor);
        if (number % 10 == 0)
            svg += fmt::format(R"(<text x="{}" y="14" text-anchor="middle">{}</text>)", X(number), number);
    }
    // Added after the loop, so the lines are painted over the band and the dots.
    for (const auto& [points, color] : {std::pair{fitted, kFittedColor}, {random, kRandomColor}})
        svg += fmt::format(R"(<polyline points="{}" fill="none" stroke="{}" stroke-width="1.5"/>)", points, color);
    return svg;
}

} // namespace

std::string DrawWinRatePlot(const TuningTable& table) {
    // The table must not be empty. The legend takes its seed counts from this first entry and lets
    // them stand for all levels.
    const Tuning& sample = table.begin()->second;
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="sans-serif" font-size="11">)"
        R"(<rect width="100%" height="100%" fill="white"/>)"
        R"(<text x="40" y="22" fill="{}">The bot, on the {} seeds of the tuning</text>)"
        R"(<text x="360" y="22" fill="{}">The bot, on {} other seeds</text>)"
        R"(<text x="640" y="22" fill="{}">Random shots, on {} seeds</text>)",
        kLevelsPerStrip * kLevelWidth + 2 * kMargin, kStrips * (kStripHeight + kMargin) + kMargin, kFittedColor,
        sample.fitted.plays, kFreshColor, sample.fresh.plays, kRandomColor, sample.random.plays);
    // The translation leads to the strip's 0% line, so the first strip has it at 140 and its 100%
    // at 40, below the legend.
    for (int strip = 0; strip < kStrips; ++strip)
        svg += fmt::format("\n<g transform=\"translate({} {})\">{}</g>", kMargin,
                           (strip + 1) * (kStripHeight + kMargin), DrawStrip(table, strip * kLevelsPerStrip + 1));
    svg += fmt::format("\n<text x=\"{}\" y=\"{}\" fill=\"#555\">{}</text>", kMargin,
                       kStrips * (kStripHeight + kMargin) + kMargin - 8, kCommand);
    return svg + "</svg>\n";
}

} // namespace Levels
