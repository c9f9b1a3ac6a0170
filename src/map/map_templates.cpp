/*
 * Ties three template paths to code that fills a fresh root node; the layout template takes its
 * level positions from the shipped road, which LevelConfigDatabase then numbers from 1.
 */
#include "map/map_templates.h"

#include "engine/scene/templates.h"
#include "map/landscape/map_road.h"
#include "map/nodes/gift_box_button.h"
#include "map/nodes/level_config_database.h"
#include "map/nodes/level_select_button.h"

void RegisterMapTemplates() {
    Engine::Templates::Register(LevelSelectButton::kTemplatePath, LevelSelectButton::Build);
    Engine::Templates::Register(GiftBoxButton::kTemplatePath, GiftBoxButton::Build);
    Engine::Templates::Register(LevelConfigDatabase::kMainMapPath,
                                [](Node& root) { root.Add<LevelConfigDatabase>(MapRoad::Shipped().LevelPositions()); });
}
