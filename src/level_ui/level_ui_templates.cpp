/*
 * Ties each prefab path of the level's interface to a function that fills in a fresh node. Larger
 * pieces bring their own Build, while plain particles and skeleton messages share two helpers. The
 * orders passed here decide what covers what, so they have to be read together with LevelUiOrder.
 * Registration must come before the first spawn of these paths.
 */
#include "level_ui/level_ui_templates.h"

#include "board/view/prefab_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/templates.h"
#include "engine/skeleton/skeleton.h"
#include "level_ui/feedback/floating_score.h"
#include "level_ui/feedback/flying_icon.h"
#include "level_ui/feedback/highlight_score.h"
#include "level_ui/level_ui_order.h"
#include "level_ui/overlays/gui_bonus_bubbles.h"
#include "level_ui/overlays/gui_streak_reward_booster.h"
#include "level_ui/overlays/gui_ur_the_best.h"
#include "level_ui/overlays/unlock_chest.h"
#include "level_ui/overlays/win_message.h"

using Engine::SortingLayer;
using Engine::Templates::Register;

namespace {

// The function is kept and run later, and it copies the pointer `name`, not the text. The name
// must therefore outlive the registration, as a string literal does.
void RegisterParticles(const char* path, const char* name, int order) {
    Register(path, [=](Node& root) { root.Add<ParticleSystem>(name).SetSorting(SortingLayer::UI, order); });
}

// A skeleton that plays its clip "show" once.
void RegisterMessage(const char* path, const char* name) {
    Register(path, [=](Node& root) {
        auto& skeleton = root.Add<Skeleton>(name);
        skeleton.SetSorting(SortingLayer::UI, LevelUiOrder::kOverlay);
        skeleton.Play("show");
    });
}

} // namespace

void RegisterLevelUiTemplates() {
    using namespace LevelUiOrder;

    Register(PrefabManager::FloatingScore, FloatingScore::Build);
    Register(PrefabManager::HighlightScore, HighlightScore::Build);
    Register(PrefabManager::FlyingIcon, FlyingIcon::Build);
    // One order behind the icons, at -11, so that a star covers its own trail.
    RegisterParticles(PrefabManager::StarTrail, "star_trail", kFlyingIcons - 1);
    RegisterParticles(PrefabManager::StarOutParticle, "star_out", kFlyingIcons - 1);
    RegisterParticles(PrefabManager::GuiEarningStarParticle, "star_earned", kOverPopups);
    RegisterParticles(PrefabManager::GuiEarningStarWinPopupParticle, "win_star_burst", kOverPopups);

    RegisterMessage(PrefabManager::ReadyGoAnimation, "ready_go");
    RegisterMessage(PrefabManager::StreakAnimation, "win_streak");
    Register(PrefabManager::StreakBoosterReward, GUIStreakRewardBooster::Build);
    Register(PrefabManager::BonusBubbles, GUIBonusBubbles::Build);
    Register(PrefabManager::YouAreTheBestAnimation, GUIUrTheBest::Build);
    Register(PrefabManager::WinSplashMessageAnimation, WinMessage::Build);
    RegisterParticles(PrefabManager::WinSplashMessageEffect, "win_fireworks", kOverlay);
    Register(PrefabManager::UnlockChestAnimation, UnlockChest::Build);
    // The rays lie at -4, the chest at -3 and the burst at -2, so the chest is drawn between its
    // two effects. All three stay below the usual overlay shadow at 0.
    RegisterParticles(PrefabManager::UnlockChestBackgroundEffect, "chest_rays", kChest - 1);
    RegisterParticles(PrefabManager::UnlockChestEffect, "chest_burst", kChest + 1);

    // These two start no clip and set no sorting, so both are left to whoever spawns them.
    Register(PrefabManager::HandAnimation, [](Node& root) { root.Add<Skeleton>("hand"); });
    Register(PrefabManager::BouncingTutorialAnimation, [](Node& root) { root.Add<Skeleton>("tutorial/bounce"); });
}
