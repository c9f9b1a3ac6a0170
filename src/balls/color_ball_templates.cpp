#include "balls/color_ball_templates.h"

#include "balls/collect_ball_view.h"
#include "balls/color_ball_view.h"
#include "balls/shield_animations.h"
#include "board/view/board_templates.h"
#include "board/view/prefab_manager.h"
#include "engine/skeleton/skeleton.h"

namespace {

template <class Character>
void RegisterShield(const char* path, const char* skeleton) {
    Engine::Templates::Register(
        path, [skeleton](Node& root) { root.Add<Character>().characterAnimation = root.Add<Skeleton>(skeleton); });
}

} // namespace

void RegisterColorBallTemplates() {
    RegisterBallTemplate<ColorBallView>("Prefabs/Balls/ColorBall");
    RegisterBallTemplate<CollectBallView>("Prefabs/Balls/QuestCollectBall");
    RegisterShield<CreeperAnimation>(PrefabManager::CreeperAnimation, "creeper");
    RegisterShield<RockAnimation>(PrefabManager::RockAnimation, "rock");
    RegisterEffectTemplate(PrefabManager::IceShinning, "ice_shine");
    RegisterEffectTemplate(PrefabManager::IceBreakParticle, "ice_break");
    RegisterEffectTemplate(PrefabManager::RockBreakParticle, "rock_break");
}
