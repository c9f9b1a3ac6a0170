/*
 * Fills the template registry with two ball views, two shield characters and three effects.
 * ColorBallView spawns the characters and effects by the same PrefabManager paths, so this has to
 * run before a shielded ball is configured or popped.
 */
#include "balls/color_ball_templates.h"

#include "balls/character_templates.h"
#include "balls/collect_ball_view.h"
#include "balls/color_ball_view.h"
#include "balls/shield_animations.h"
#include "board/view/board_templates.h"
#include "board/view/prefab_manager.h"

void RegisterColorBallTemplates() {
    RegisterBallTemplate<ColorBallView>("Prefabs/Balls/ColorBall");
    RegisterBallTemplate<CollectBallView>("Prefabs/Balls/QuestCollectBall");
    // Creepers and locks share this one character; ColorBallView tells them apart by skin.
    RegisterCharacterTemplate<CreeperAnimation>(PrefabManager::CreeperAnimation, "creeper");
    RegisterCharacterTemplate<RockAnimation>(PrefabManager::RockAnimation, "rock");
    RegisterEffectTemplate(PrefabManager::IceShinning, "ice_shine");
    RegisterEffectTemplate(PrefabManager::IceBreakParticle, "ice_break");
    RegisterEffectTemplate(PrefabManager::RockBreakParticle, "rock_break");
}
