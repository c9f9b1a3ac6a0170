/*
 * Turns the bends in the table into the road's middle line and the places of the levels on it. The
 * constructor strings the regions together from the bottom up; for each, a Walk traces and
 * measures the curve through the bends and gives evenly spaced points on it. The levels of that
 * one lap are then stacked lap upon lap until kLevelCount is reached.
 */
#include "map/landscape/map_road.h"

#include "engine/json/json.h"

#include <algorithm>

using Engine::Json;
using Engine::Vec2;

namespace {

constexpr int kStepsPerBend = 32;
constexpr float kLineStep = 0.2f;
// The road that stays free of levels on either side of a border, for its bridge or steps.
constexpr float kBorderClearance = 1.5f;

// A line that can be walked by distance.
class Walk {
public:
    explicit Walk(const std::vector<Vec2>& bends) : m_points{bends.front()} {
        for (std::size_t i = 1; i < bends.size(); ++i)
            for (int step = 1; step <= kStepsPerBend; ++step) {
                const float t = static_cast<float>(step) / kStepsPerBend;
                // Eased sideways but even upwards, so the road is vertical at each bend and its
                // pieces join without a kink. A quarter of the way up it has made about 0.146 of
                // the way across.
                const float across = (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
                const Vec2 point{Engine::Lerp(bends[i - 1].x, bends[i].x, across),
                                 Engine::Lerp(bends[i - 1].y, bends[i].y, t)};
                m_distances.push_back(Length() + Engine::Distance(m_points.back(), point));
                m_points.push_back(point);
            }
    }

    float Length() const { return m_distances.back(); }

    // `count` points at even steps, the first and last at those distances.
    std::vector<Vec2> Spread(int count, float from, float to) const {
        std::vector<Vec2> points;
        for (int i = 0; i < count; ++i)
            points.push_back(
                At(Engine::Lerp(from, to, static_cast<float>(i) / static_cast<float>(std::max(count - 1, 1)))));
        return points;
    }

private:
    Vec2 At(float distance) const {
        // The search leaves out both ends, so i - 1 and i are valid even for a distance of 0 or
        // one rounded past the end. It needs at least two bends.
        const auto after = std::lower_bound(m_distances.begin() + 1, m_distances.end() - 1, distance);
        const auto i = static_cast<std::size_t>(after - m_distances.begin());
        return Engine::Lerp(m_points[i - 1], m_points[i],
                            (distance - m_distances[i - 1]) / (m_distances[i] - m_distances[i - 1]));
    }

    std::vector<Vec2> m_points;
    std::vector<float> m_distances{0};
};

} // namespace

const MapRoad& MapRoad::Shipped() {
    static const MapRoad road;
    return road;
}

MapRoad::MapRoad() {
    const std::vector<Json> regions = Json::Load(kTablePath)["regions"].Items();
    // A lap begins where it ends.
    Vec2 bend{regions.back()["bends"].Items().back()[0].AsFloat(), 0};
    std::vector<Vec2> lap;
    for (const Json& region : regions) {
        Stretch& stretch = m_stretches.emplace_back();
        stretch.bends.push_back(bend);
        for (const Json& next : region["bends"].Items()) {
            // x is a position, y a rise: after (1, 4) an entry [-1, 3] gives (-1, 7).
            bend = {next[0].AsFloat(), bend.y + next[1].AsFloat()};
            stretch.bends.push_back(bend);
        }
        const Walk walk(stretch.bends);
        stretch.line = walk.Spread(static_cast<int>(walk.Length() / kLineStep), 0.0f, walk.Length());
        stretch.levels = walk.Spread(region["levels"].AsInt(), region["lead"].AsFloat(kBorderClearance),
                                     walk.Length() - kBorderClearance);
        lap.insert(lap.end(), stretch.levels.begin(), stretch.levels.end());
    }
    for (int i = 0; i < kLevelCount; ++i) {
        // Index 250 is index 30 of the lap, two lap heights up. The at() below throws if the table
        // has fewer than 110 levels.
        const int laps = i / kLevelsPerLap;
        m_levelPositions.push_back(lap.at(static_cast<std::size_t>(i % kLevelsPerLap)) +
                                   Vec2{0, LapHeight() * static_cast<float>(laps)});
    }
}

float MapRoad::GreatestRise(int levels) const {
    float rise = 0;
    // Heights 0, 2, 3, 7 with `levels` 2 give 5, from 2 to 7.
    for (auto from = m_levelPositions.begin(); from + levels < m_levelPositions.end(); ++from)
        rise = std::max(rise, from[levels].y - from->y);
    return rise;
}
