// Where the level nodes of a map stand.
#pragma once

#include "core/base_behaviour.h"

#include <vector>

struct LevelSelectData {
    int levelID = 0;
    // Local to the node container.
    Vec2 position{};
};

class LevelConfigDatabase : public BaseBehaviour {
public:
    // The template of the main map's layout.
    static constexpr char kMainMapPath[] = "Prefabs/Map/MapConfig";

    // Numbers the positions from 1.
    explicit LevelConfigDatabase(const std::vector<Vec2>& positions = {}) {
        for (const Vec2& position : positions)
            data.push_back({Count() + 1, position});
    }

    int Count() const { return static_cast<int>(data.size()); }
    const LevelSelectData& At(int index) const { return data.at(static_cast<std::size_t>(index)); }

    // Entry i belongs to level i + 1.
    std::vector<LevelSelectData> data;
};
