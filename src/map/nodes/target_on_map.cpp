/*
 * Turns the stored level targets and the table of special icons into records that carry loaded
 * sprites. Both loaders go through SpriteOrNone, so a row without an icon name still yields an
 * entry.
 */
#include "map/nodes/target_on_map.h"

#include "board/settings/icon_for_target_configures.h"
#include "core/array_extensions.h"
#include "core/persistence/data_manager.h"
#include "engine/json/json.h"

namespace {

Engine::Sprite SpriteOrNone(const std::string& name) {
    return name.empty() ? Engine::Sprite{} : Engine::Sprite::Load(name);
}

} // namespace

TargetOnMap TargetOnMap::OfType(int targetType) {
    const std::string icon = IconForTargetConfigures::Shipped().GetIconByTargetType(static_cast<BallType>(targetType));
    // The amount keeps its default of 0, since the type alone does not give it.
    return {.targetType = targetType, .icon = SpriteOrNone(icon)};
}

std::vector<TargetOnMap> TargetOnMap::LoadList(std::string_view resourcePath) {
    std::vector<TargetOnMap> targets;
    // Entries are appended in the order of the source, because callers find a level's target by
    // position.
    for (const LevelTargetData& level : DataManager::LoadLevelTargets(resourcePath))
        targets.push_back(OfType(level.targetType));
    return targets;
}

TargetIconByLevelConfigures TargetIconByLevelConfigures::Load() {
    TargetIconByLevelConfigures table;
    for (const Engine::Json& row : Engine::Json::Load("tables/target_icons_by_level.json").Items())
        table.targets.push_back({row["name"].AsString(), row["level"].AsInt(), SpriteOrNone(row["icon"].AsString())});
    return table;
}

const TargetIconByLevelData* TargetIconByLevelConfigures::GetTargetIconByLevel(int levelIndex) const {
    // The pointer leads into targets, so it holds only while the table lives and its rows are not
    // changed.
    return ArrayExtensions::FindBy(targets, &TargetIconByLevelData::level, levelIndex);
}
