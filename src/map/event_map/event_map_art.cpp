/*
 * Ties each event mode to its art in a fixed table, and registers the templates for the level node
 * and the layouts. A layout is read from its JSON table when its template is built, not when it is
 * registered.
 */
#include "map/event_map/event_map_art.h"

#include "engine/json/json.h"
#include "engine/scene/templates.h"
#include "map/event_map/dungeon_level_node.h"
#include "map/nodes/level_config_database.h"

#include <algorithm>

namespace {

constexpr EventMapArt kMaps[] = {
    {LevelMode::CLIMB_TREE, "dungeon/dungeon_bg_1", "dungeon_climb_tree"},
    {LevelMode::TREASURE_HUNT, "dungeon/dungeon_bg_2", "dungeon_treasure_hunt"},
    {LevelMode::TOURNAMENT, "dungeon/dungeon_bg_3", "dungeon_tournament"},
};

// Each name is both a key in the layout table and the end of a template's path.
constexpr const char* kLayouts[] = {
    "DungeonPositions1", "DungeonPositions2", "Tournament_5Nodes", "Tournament_6Nodes", "Tournament_10Nodes",
};

// The table gives pixels of the painting, from the middle of its lower edge.
std::vector<Vec2> ReadLayout(const char* name) {
    const Engine::Json table = Engine::Json::Load("tables/event_map_layouts.json");
    std::vector<Vec2> places;
    // The pixels per unit cancel out, leaving 4 / 720 of a unit for a pixel: the place 180, 720
    // becomes 1, 4.
    for (const Engine::Json& place : table[name].Items())
        places.push_back(Vec2{place[0].AsFloat(), place[1].AsFloat()} * EventMapArt::kScale / Engine::kPixelsPerUnit);
    return places;
}

} // namespace

const EventMapArt* EventMapArt::Of(LevelMode mode) {
    // The result points into the static table, so it stays valid and is not the caller's to free.
    const EventMapArt* found = std::ranges::find(kMaps, mode, &EventMapArt::mode);
    return found == std::end(kMaps) ? nullptr : found;
}

void RegisterEventMapTemplates() {
    Engine::Templates::Register(DungeonLevelNode::kTemplatePath, DungeonLevelNode::Build);
    for (const char* name : kLayouts)
        Engine::Templates::Register(std::string("Prefabs/Map/") + name,
                                    [name](Node& root) { root.Add<LevelConfigDatabase>(ReadLayout(name)); });
}
