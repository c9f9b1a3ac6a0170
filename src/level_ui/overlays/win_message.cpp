/*
 * Plays the splash after a win: the skeleton appears, fireworks go off with their sounds, the
 * skeleton hides and the caller is told. One routine keeps the order, and each wait takes its
 * length from the clip or from the table of beats.
 */
#include "level_ui/overlays/win_message.h"

#include "board/view/board_spawner.h"
#include "core/audio/sound_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "level_ui/level_ui_order.h"
#include "level_ui/target_skin.h"

#include <array>

namespace {

// The pause after each bang. The bursts of particles/win_fireworks.json keep the same time.
constexpr std::array kFireworksBeats{0.3f, 0.15f, 0.2f, 0.25f, 1.0f};

} // namespace

void WinMessage::Build(Node& root) {
    auto& skeleton = root.Add<Skeleton>("win_splash");
    skeleton.SetSorting(Engine::SortingLayer::UI, LevelUiOrder::kOverlay + 1);
    root.Add<WinMessage>().skeletonAnimation = skeleton;
}

void WinMessage::Show(BallType targetBallType, Action onFinish) {
    skeletonAnimation->SetSkin(TargetSkinName(targetBallType));
    StartRoutine(DoShow(std::move(onFinish)));
}

Routine WinMessage::DoShow(Action onFinish) {
    const float showSeconds = skeletonAnimation->Play("show");
    // The cheer follows the first clip and goes on during the fireworks, until "hide" is played.
    skeletonAnimation->Queue("cheer", true);
    co_await Seconds{showSeconds};

    Node& effect = BoardSpawner::Instance().SpawnOutsidePool(PrefabManager::WinSplashMessageEffect);
    const Ref<ParticleSystem> fireworks = effect.Get<ParticleSystem>();
    // Scheduled before the bangs, so the effect is removed without this routine having to hold on
    // to it.
    BoardSpawner::Instance().DespawnAfterDelay(effect, fireworks->Duration() + fireworks->MinStartLifetime());
    // Bangs fall at 0, 0.3, 0.45, 0.65 and 0.9 seconds. The last pause delays the hiding to 1.9.
    for (const float pause : kFireworksBeats) {
        SoundManager::Instance().PlayFireworks();
        co_await Seconds{pause};
    }

    co_await Seconds{skeletonAnimation->Play("hide")};
    Invoke(onFinish);
}
