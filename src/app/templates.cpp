/*
 * Registers the game's object templates and its scenes. Templates come from the parts that own
 * them, one call each, while a scene is a name paired with the function that builds it.
 */
#include "app/templates.h"

#include "ads/ads_manager_all.h"
#include "analytics/tallix_manager.h"
#include "app/scenes/dungeon_scene.h"
#include "app/scenes/gameplay_scene.h"
#include "app/scenes/home_scenes.h"
#include "app/scenes/map_scene.h"
#include "balls/color_ball_templates.h"
#include "balls/special_ball_templates.h"
#include "board/cannon/cannon_manager.h"
#include "board/view/board_templates.h"
#include "core/audio/sound_manager.h"
#include "core/scene_names.h"
#include "engine/scene/scenes.h"
#include "level_ui/level_ui_templates.h"
#include "map/event_map/event_map_art.h"
#include "map/map_templates.h"
#include "ui/global/global_ui_manager.h"

void RegisterTemplates() {
    RegisterAdsTemplates();
    RegisterAnalyticsTemplates();
    RegisterAudioTemplates();
    RegisterBoardTemplates();
    RegisterColorBallTemplates();
    RegisterEventMapTemplates();
    RegisterMapTemplates();
    RegisterGlobalUITemplates();
    RegisterLevelUiTemplates();
    RegisterSpecialBallTemplates();
    Zorvik::Cannon::RegisterCannonTemplates();
}

// The first three names are written out here, so renaming one means changing every place that uses
// the same text; the other two come from SceneNames.
void RegisterScenes() {
    Engine::Scenes::Register("Splash", BuildSplashScene);
    Engine::Scenes::Register("Home", BuildHomeScene);
    Engine::Scenes::Register("GamePlay", BuildGamePlayScene);
    Engine::Scenes::Register(SceneNames::kMap, BuildMapScene);
    Engine::Scenes::Register(SceneNames::kDungeon, BuildDungeonScene);
}
