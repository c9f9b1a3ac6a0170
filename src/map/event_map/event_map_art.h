// The pictures of the three event maps, and the layouts that put the levels on their roads.
#pragma once

#include "core/level_mode.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

#include <string_view>

struct EventMapArt {
    // Every painting, in world units. It stands on the origin, and is higher than any screen of its width.
    static constexpr Engine::Vec2 kSize{4.0f, 11.1f};
    // The art is drawn 720 pixels across, like the interface, and shrunk to the map's width.
    static constexpr float kScale = kSize.x * Engine::kPixelsPerUnit / 720;

    // Null for a mode without an event map.
    static const EventMapArt* Of(LevelMode mode);

    LevelMode mode;
    std::string_view background;
    // A skeleton with all that stands and stirs in front of the painting.
    std::string_view scenery;
};

// The level node, and a layout for each entry of tables/event_map_layouts.json.
void RegisterEventMapTemplates();
