// Puts an event's levels on its map, with a gift box on each that pays a reward.
#pragma once

#include "map/nodes/map_spawner.h"

class DungeonMapSpawner : public MapSpawner {
public:
    void ConfigureHighestPlayedLevel() override;
    void ConfigureRewardLevelList() override;
    void ConfigureSingleNode(BaseLevelNode& node, const LevelSelectData& positionData,
                             const TargetOnMap& targetData) override;
    std::string GetLevelInfoPath() const override { return "Data/levels_info_treasure_hunt"; }
    void LoadTargetDatas() override;

    // From the smallest reward to the biggest.
    std::vector<Sprite> giftboxSprites;

private:
    // Empty for a level without a reward.
    Sprite GiftBoxOf(int level) const;
};
