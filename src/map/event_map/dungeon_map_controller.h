// Runs the scene "Dungeon": the map of the treasure hunt, the tree climb or the tournament, by the selected level mode.
#pragma once

#include "core/base_behaviour.h"
#include "events/event_prefs_attribute.h"

class CameraFit;
class DraggableMap;
class MapSpawner;

class DungeonMapController : public BaseBehaviour {
public:
    // The running event of the selected mode; none in a mode that has no event map.
    static EventInstance GetCurrentDungeonEventAtt();

    DungeonMapController(Ref<MapSpawner> mapSpawner, Ref<DraggableMap> draggableMap, Ref<CameraFit> cameraFit);

    void Start() override;
    void LateUpdate() override;

    bool CanMoveMap() const;
    void SetCanMoveMap(bool canMove);

    void BackToNormalMap();
    void ConfigureCamera();
    void ConfigureBackground();
    // True when it queued the reward popup.
    bool ConfigureRewards();
    void ShowEventRewardPopup(const EventInstance& eventAtt);
    void ShowLevelSelectPopup();

    Ref<SpriteRenderer> mapBackground;

private:
    Routine DoStart();
    void FollowAvatarDown();

    Ref<MapSpawner> m_mapSpawner;
    Ref<DraggableMap> m_draggableMap;
    Ref<CameraFit> m_cameraFit;
};
