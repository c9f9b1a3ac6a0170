// The main map's spawner. It sits on the camera's node, keeps a pool of level nodes and gift boxes about it, moves the
// player's avatar, and sweeps the camera up the road for the unlock-level tutorial.
#pragma once

#include "core/base_behaviour.h"
#include "map/nodes/target_on_map.h"

#include <vector>

class GiftBoxButton;
class LevelConfigDatabase;
class LevelSelectButton;

class LevelSelectButtonSpawner : public BaseBehaviour {
public:
    static constexpr char kTargetListPath[] = "Data/levels_info";
    static constexpr int m_nodeAmountLimit = 30;

    static bool IsOnWater(int level);

    void Initialize() { StartRoutine(DoInitialize()); }
    // Builds the map, a step a frame, until CanUseMap.
    Routine DoInitialize();
    void MoveAvatar(Action onMoveCompleted) { StartRoutine(DoMoveAvatar(std::move(onMoveCompleted))); }
    Routine DoMoveAvatar(Action onMoveCompleted);
    void ShowUnlockLevelTutorial(Action onCompleted);

    void Update() override;

    bool CanUseMap() const { return m_canUsedMap; }
    bool IsShowingTutorial() const { return m_tutorialMode; }
    // Entry i belongs to level i + 1.
    const std::vector<TargetOnMap>& TargetDataList() const { return m_targetList; }
    // The levels that have both a target and a place.
    int LevelCount() const;
    // The index of the level after the one played last, or of the next open level if that one was lost: the camera
    // comes to rest on it and Flumo stands beside it.
    int FocusIndex() const;
    Vec2 WorldPositionOf(int index) const;
    // What the node of the level at that index covers in the world, with the gift box that it may carry.
    Rect WorldFootprintOf(int index) const;

    void LoadTargetDatas();
    void SpawnNodes();
    void SpawnGiftBoxes();
    void UpdateNodes();
    void ShowStarAtLevel(int levelIndex, LevelSelectButton& levelButton);
    void JumpAndScale(LevelSelectButton& node);

    // A node farther than this from the camera is recycled. At least half the height of any 30 levels, or nodes would
    // flip back and forth.
    float offsetMaxY = 15;
    // In the tutorial a box falls once its node is less than this above the camera.
    float offsetTutorialY = 2;
    Ref<Node> m_nodeContainer;
    Ref<LevelConfigDatabase> database;
    TargetIconByLevelConfigures iconTargetByLevelConfig;
    Ref<Node> avatar, circle;

private:
    void ConfigureNode(LevelSelectButton& node, int index);
    void UpdateGiftBox(LevelSelectButton& node, float cameraY);
    Routine DoMoveTutorialCamera();
    void MoveCameraTo(float y);

    int m_giftBoxAmountLimit = 5;
    float m_minUpdateRange = 1;
    float m_tutorialMoveUpVelocity = 2.5f;
    float m_tutorialMoveDownVelocity = -10;

    std::vector<Ref<LevelSelectButton>> m_nodeList;
    std::vector<Ref<GiftBoxButton>> m_giftBoxList;
    std::vector<TargetOnMap> m_targetList;
    std::vector<int> m_rewardLevelList;
    Vec2 m_lastPosition{};
    bool m_canUsedMap = false;
    bool m_tutorialMode = false;
    float m_tutorialTargetLevelPosY = 0;
    float m_originalPosY = 0;
    Action m_onCompleteUnlockLevelTutorial;
};
