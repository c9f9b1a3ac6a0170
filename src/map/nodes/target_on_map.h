// What a level asks for, as its node shows it, and the table of the levels that show an icon of their own.
#pragma once

#include "engine/render/sprite.h"

#include <string>
#include <string_view>
#include <vector>

struct TargetOnMap {
    // With the icon of that kind of target.
    static TargetOnMap OfType(int targetType);
    // Reads a target list such as "Data/levels_info"; entry i belongs to level i + 1.
    static std::vector<TargetOnMap> LoadList(std::string_view resourcePath);

    // A BallType number.
    int targetType = 0;
    int targetAmount = 0;
    Engine::Sprite icon;
};

struct TargetIconByLevelData {
    std::string targetName;
    int level = 0;
    Engine::Sprite icon;
};

struct TargetIconByLevelConfigures {
    // Reads tables/target_icons_by_level.json.
    static TargetIconByLevelConfigures Load();

    // The first row of that level, or null.
    const TargetIconByLevelData* GetTargetIconByLevel(int levelIndex) const;

    std::vector<TargetIconByLevelData> targets;
};
