// The road of the main map and the places of the levels on it. It winds upwards through a lap of regions, again and
// again; tables/map.json describes one lap.
#pragma once

#include "engine/core/math.h"

#include <vector>

class MapRoad {
public:
    using Vec2 = Engine::Vec2;

    static constexpr char kTablePath[] = "tables/map.json";
    static constexpr int kLevelsPerLap = 110;
    static constexpr int kLevelCount = 700;

    // The road's way through one region.
    struct Stretch {
        // Where it runs straight up. The first and the last lie on the region's borders.
        std::vector<Vec2> bends;
        // Its middle line, at even steps, from the first bend to the last.
        std::vector<Vec2> line;
        std::vector<Vec2> levels;
    };

    static const MapRoad& Shipped();

    // Of the first lap, which begins at a height of 0.
    const std::vector<Stretch>& Stretches() const { return m_stretches; }
    float LapHeight() const { return m_stretches.back().bends.back().y; }
    // Of all kLevelCount levels.
    const std::vector<Vec2>& LevelPositions() const { return m_levelPositions; }
    // The greatest height between any level and the one `levels` farther on.
    float GreatestRise(int levels) const;

private:
    MapRoad();

    std::vector<Stretch> m_stretches;
    std::vector<Vec2> m_levelPositions;
};
