/*
 * Copies places between scene nodes and the layout's entries in both directions, with Database()
 * finding the layout on this same node on first use and keeping it.
 */
#include "map/nodes/button_position_retriver.h"

#include "engine/scene/templates.h"
#include "map/nodes/level_config_database.h"
#include "map/nodes/level_select_button.h"

LevelConfigDatabase& ButtonPositionRetriver::Database() {
    if (!database)
        database = GetNode().Get<LevelConfigDatabase>();
    return *database;
}

void ButtonPositionRetriver::SaveButtonPosition() {
    LevelConfigDatabase& layout = Database();
    layout.data.clear();
    // Count() is read before the push, so after the clear the first node becomes level 1, the
    // second level 2, in list order.
    for (const Ref<Node>& object : listObject)
        layout.data.push_back({layout.Count() + 1, object->Position()});
}

void ButtonPositionRetriver::SpawnButtons() {
    for (const LevelSelectData& entry : Database().data) {
        Node& node = Engine::Templates::Instantiate(nodeTemplate, entry.position, buttonsContainer);
        node.SetName(std::to_string(entry.levelID));
        if (const Ref<BaseLevelNode> levelNode = node.Get<BaseLevelNode>())
            levelNode->ConfigureId(entry.levelID);
    }
}

void ButtonPositionRetriver::SaveButtonPositionById() {
    LevelConfigDatabase& layout = Database();
    for (const Ref<Node>& child : buttonsContainer->Children()) {
        const Ref<LevelSelectButton> button = child->Get<LevelSelectButton>();
        // Children without a LevelSelectButton, and buttons still at level 0, name no entry; level
        // 0 would turn into index -1 below.
        if (!button || button->LevelId() < 1)
            continue;
        const LevelSelectData entry{button->LevelId(), child->Position()};
        if (entry.levelID <= layout.Count())
            layout.data[static_cast<std::size_t>(entry.levelID - 1)] = entry;
        else
            layout.data.push_back(entry);
    }
}
