// One landscape along the map's road: its ground, its upper border, and all that stands and lives in it.
#pragma once

#include "map/landscape/map_prop.h"
#include "map/landscape/map_road.h"

#include <vector>

struct MapRegion {
    // The landscape reaches this far to either side: past the edges of the squattest screen.
    static constexpr float kHalfWidth = 6;

    // The region of that number in tables/map.json. It comes out the same every time.
    static MapRegion Paint(std::size_t index);

    // The height of the wavy border that crosses the road at `crossing`.
    static float BorderAt(Engine::Vec2 crossing, float x);

    Engine::Color groundBottom, groundTop;
    Engine::Color road, roadRim;
    // Strewn along the road; on water they are all there is of it.
    Engine::Sprite roadStone;
    bool isWater = false;
    // Repeated along the upper border, and laid where the road crosses it.
    Engine::Sprite border, crossing;
    // Back to front within each layer, and the layers in order.
    std::vector<MapProp> props;
};
