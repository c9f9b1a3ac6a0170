// The base of the event maps' spawners. It sits on the camera's node, keeps a pool of level nodes about it and moves
// the player's avatar.
#pragma once

#include "core/base_behaviour.h"
#include "map/nodes/target_on_map.h"

#include <string>
#include <vector>

class BaseLevelNode;
class LevelConfigDatabase;
struct LevelSelectData;

class MapSpawner : public BaseBehaviour {
public:
    // Builds the map, a step a frame. Without a layout it ends early, and CanUseMap stays false.
    void Initialize(Action onCompleted);
    void MoveAvatar(Action onMoveCompleted);
    Routine DoInitialize(Action onCompleted);
    Routine DoMoveAvatar(Action onMoveCompleted);

    void Update() override;

    int HighestPlayedLevel() const { return m_highestPlayedLevel; }
    bool CanUseMap() const { return m_canUsedMap; }

    // Instantiates the layout of the selected mode: a template with a LevelConfigDatabase on its root.
    void ConfigurePositionsConfigure();
    void SpawnNodes();
    void UpdateNodes();
    void JumpAndScale(BaseLevelNode& node);

    virtual void HandleBeforeSpawn() {}
    virtual void HandleAfterSpawn() {}
    virtual void ConfigureHighestPlayedLevel() {}
    virtual void ConfigureRewardLevelList() {}
    virtual void ConfigureSingleNode(BaseLevelNode& node, const LevelSelectData& positionData,
                                     const TargetOnMap& targetData);
    virtual std::string GetLevelInfoPath() const { return "Data/levels_info"; }
    virtual void LoadTargetDatas();

    float offsetMaxY = 15;
    Ref<Node> m_nodeContainer;
    // See MapAvatar.
    Ref<Node> avatar, circle;
    // The path of a template with a BaseLevelNode on its root.
    std::string nodeTemplate;

protected:
    // The levels that have both a target and a place.
    int LevelCount() const;

    int m_nodeAmountLimit = 30;
    float m_minUpdateRange = 1;
    Ref<LevelConfigDatabase> m_positionsConfigure;
    std::vector<Ref<BaseLevelNode>> m_nodeList;
    std::vector<int> m_rewardedLevels;
    std::vector<TargetOnMap> m_targetList;
    int m_highestPlayedLevel = 0;

private:
    void ConfigureNodeAt(BaseLevelNode& node, int index);
    // The index of the level after the one played last.
    int FocusIndex() const;

    Vec2 m_lastPosition{};
    bool m_canUsedMap = false;
};
