/*
 * Assembles the event map for the selected level mode, which picks the scenery and the ribbon's
 * title. The camera's node also carries the fit and the level spawner, and the controller is given
 * both, along with the draggable map. The controller has to configure the camera before the pan
 * speed is read off it. The back button in the top bar leads through the controller to the normal
 * map.
 */
#include "app/scenes/dungeon_scene.h"

#include "core/audio/sound_manager.h"
#include "core/persistence/data_manager.h"
#include "core/utils.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "events/event_animation_data_configures.h"
#include "events/popups/gui_quest_reward_popup.h"
#include "map/camera/button_click_checker.h"
#include "map/camera/camera_fit.h"
#include "map/camera/draggable_map.h"
#include "map/event_map/dungeon_level_node.h"
#include "map/event_map/dungeon_map_controller.h"
#include "map/event_map/dungeon_map_spawner.h"
#include "map/event_map/event_map_art.h"
#include "map/level_popup/level_select_gui_popup.h"
#include "map/nodes/map_avatar.h"
#include "ui/kit/kit.h"
#include "ui/screens/scene_canvases.h"

namespace {

DungeonMapSpawner& AddSpawner(Node& cameraNode) {
    auto& spawner = cameraNode.Add<DungeonMapSpawner>();
    spawner.m_nodeContainer = Node::Create("Levels");
    spawner.nodeTemplate = DungeonLevelNode::kTemplatePath;
    for (const char* name : {"event_paths/gift_1", "event_paths/gift_3", "event_paths/gift_5"})
        spawner.giftboxSprites.push_back(Sprite::Load(name));
    const MapAvatar marker = MapAvatar::Build(EventMapArt::kScale);
    spawner.avatar = marker.avatar;
    spawner.circle = marker.circle;
    return spawner;
}

// The renderer starts with an empty sprite and goes to the controller as its background. The
// scenery hangs under the same scaled node, one order above the painting, and is left out when the
// mode has no art.
SpriteRenderer& AddPainting(LevelMode mode) {
    Node& painting = Node::Create("Background").SetLocalScale(EventMapArt::kScale);
    if (const EventMapArt* art = EventMapArt::Of(mode))
        painting.AddChild("Scenery").Add<Skeleton>(art->scenery, MapOrder::kLandscape + 1);
    return painting.Add<SpriteRenderer>(Sprite{}, MapOrder::kLandscape);
}

void AddTopBar(Node& safeArea, DungeonMapController& controller, LevelMode mode) {
    const std::string eventName = Zorvik::Utils::GetLevelModeName(mode);
    // A mode without display data gets no ribbon, but the button below is still built.
    if (const auto* display = EventAnimationDataConfigures::Get().GetAnimationDataByName(eventName))
        Kit::Ribbon(safeArea, display->displayName, {}, 0.76f).GetNode().Parent()->At(Anchor::kTop, 0, -64);

    Button& back = Kit::RoundButton(safeArea, "back", "ui/icon_back", {}, Kit::Tone::Blue, 96);
    back.GetNode().At(Anchor::kTopLeft, 64, -62);
    // The handler holds the controller by reference, so it must not run after the controller is
    // gone.
    back.onClick.Connect(&controller, [&controller] {
        SoundManager::Instance().PlayButtonPressed();
        controller.BackToNormalMap();
    });
}

} // namespace

void BuildDungeonScene() {
    const LevelMode mode = DataManager::SelectedLevelMode();
    Node& cameraNode = Node::Create("Map Camera");
    auto& camera = cameraNode.Add<Camera>();
    auto& cameraFit = cameraNode.Add<CameraFit>();
    DraggableMap& draggableMap = DraggableMap::Build(camera, 0, EventMapArt::kSize.y);
    // AddSpawner runs as an argument here, so the spawner has its container, gift boxes and marker
    // before the controller is added.
    auto& controller =
        Node::Create("Dungeon Controller").Add<DungeonMapController>(AddSpawner(cameraNode), draggableMap, cameraFit);
    controller.mapBackground = AddPainting(mode);
    // The map keeps pace with the finger only if it knows the camera's final size.
    controller.ConfigureCamera();
    // Twice the orthographic size is the full height of the view: a size of 8 gives a speed of 16.
    draggableMap.panSpeed = 2 * camera.OrthographicSize();
    ButtonClickChecker::Build(camera);

    const auto [safeArea, popups] = SceneCanvases::Build();
    AddTopBar(safeArea, controller, mode);
    LevelSelectGUIPopup::Build(popups);
    GUIQuestRewardPopup::Build(popups);
}
