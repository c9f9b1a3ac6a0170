// The level maps: their nodes and gift boxes take taps by name, `map` goes to the main one, and `figure` and
// `jumping` tell where Flumo stands and which node jumps.
#include "playtest/commands.h"
#include "playtest/driver.h"

#include "core/persistence/data_manager.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/hit_map.h"
#include "map/camera/button_click_checker.h"
#include "map/map_controller.h"
#include "map/nodes/base_level_node.h"
#include "map/nodes/gift_box_button.h"
#include "map/nodes/level_select_button_spawner.h"
#include "ui/global/global_ui_manager.h"

#include <fmt/format.h>

#include <algorithm>

namespace Playtest {

namespace {

// Offers a target for each level node, and each gift box that can be selected, whose collider is
// enabled and whose middle is both in the camera's view and reachable by a tap. Level 20 becomes
// "level_20" with the label "20". Where no ButtonClickChecker is found, nothing is added, so the
// source can stay registered in every scene.
void AddMapTargets(std::vector<TapTarget>& targets) {
    const Ref<ButtonClickChecker> checker = Node::FindComponent<ButtonClickChecker>();
    if (!checker)
        return;
    const Engine::HitMap hits;
    const auto offer = [&](const char* kind, int level, const Node& node) {
        const Ref<Engine::Collider> area = node.Get<Engine::Collider>();
        // The tap aims at the middle of the collider, which its offset may place away from the
        // node's own origin.
        const Vec2 middle = node.ToWorld(area->Offset());
        const Vec2 onScreen = checker->camera->WorldToScreen(middle);
        // Map nodes take their taps through the checker, so the hit map must find the checker's
        // node at that point. If something else is found there, such as a popup over the map, the
        // target is left out.
        if (area->IsEnabled() && checker->camera->View().Contains(middle) &&
            hits.NodeAt(onScreen).Get() == &checker->GetNode())
            targets.push_back({fmt::format("{}_{}", kind, level), std::to_string(level), onScreen});
    };
    for (const Ref<BaseLevelNode>& node : Node::Root().GetAllInChildren<BaseLevelNode>())
        offer("level", node->LevelId(), node->GetNode());
    for (const Ref<GiftBoxButton>& box : Node::Root().GetAllInChildren<GiftBoxButton>())
        if (box->CanSelect())
            offer("gift", box->LevelId(), box->GetNode());
}

// Null when there is no MapController, which FigureStandsBy takes as "not there".
Ref<LevelSelectButtonSpawner> MainMapSpawner() {
    const Ref<MapController> controller = MapController::instance();
    return controller ? controller->LevelSpawner() : nullptr;
}

// On the main map: Flumo stands by that level's node, with the ring shown about it.
bool FigureStandsBy(int level) {
    constexpr float kNear = 0.01f;
    const Ref<LevelSelectButtonSpawner> spawner = MainMapSpawner();
    // Levels count from 1 and the spawner's places from 0, so level 1 asks for place 0. The range
    // is tested before that lookup, and a level outside it makes the condition false instead of an
    // error.
    if (!spawner || level < 1 || level > spawner->LevelCount())
        return false;
    const Vec2 place = spawner->WorldPositionOf(level - 1);
    return Engine::Distance(spawner->avatar->Position(), place) < kNear && spawner->circle->IsActive();
}

bool NodeJumps(int level) {
    // The nodes are gathered anew on each call. A level without a node counts as not jumping.
    const auto nodes = Node::Root().GetAllInChildren<BaseLevelNode>();
    return std::ranges::any_of(
        nodes, [level](const Ref<BaseLevelNode>& node) { return node->LevelId() == level && node->IsJumping(); });
}

} // namespace

void AddMapCommands(Driver& driver) {
    driver.AddTapSource(AddMapTargets);
    driver.AddCondition("figure", [](Driver&, Arguments& arguments) {
        return [level = arguments.Integer()] { return FigureStandsBy(level); };
    });
    driver.AddCondition("jumping", [](Driver&, Arguments& arguments) {
        return [level = arguments.Integer()] { return NodeJumps(level); };
    });
    driver.AddCommand("map", [](Driver& d, Arguments&, Engine::Json&) {
        // The scene is changed only once a screen has a name and that name is no longer "loading",
        // so the load does not cut into the start-up.
        d.RunUntil(
            [] { return !DataManager::CurrentScreenName().empty() && DataManager::CurrentScreenName() != "loading"; },
            "loading to end");
        GlobalUIManager::Instance().ShowTargetScreen();
        Engine::Scenes::Load("Map");
        // One step runs between the load and the wait, because the wait's condition uses the
        // MapController without a null test and so needs the map scene to be there.
        d.Step();
        d.RunUntil([] { return MapController::instance()->CanMoveMap(); }, "the map to start");
    });
}

} // namespace Playtest
