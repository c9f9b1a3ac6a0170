/*
 * Plays a praise animation at normal speed while the game runs in slow motion. Show starts a
 * routine that plays two clips and then calls back.
 */
#include "level_ui/overlays/gui_ur_the_best.h"

#include "engine/core/time.h"
#include "engine/skeleton/skeleton.h"
#include "level_ui/level_ui_order.h"

namespace {

constexpr float kHoldSeconds = 0.5f;

} // namespace

void GUIUrTheBest::Build(Node& root) {
    auto& skeleton = root.Add<Skeleton>("you_are_the_best");
    skeleton.SetSorting(Engine::SortingLayer::UI, LevelUiOrder::kPraise);
    root.Add<GUIUrTheBest>().characterAnimation = skeleton;
}

void GUIUrTheBest::Show(Action callback) {
    StartRoutine(DoShow(std::move(callback)));
}

Routine GUIUrTheBest::DoShow(Action callback) {
    // An ad holds the time scale at 0.
    while (Engine::Time::Scale() <= 0)
        co_await NextFrame{};
    const float timeScale = Engine::Time::Scale();
    // Speeding up the skeleton cancels the slow motion, and the waits shrink to match. At a time
    // scale of 0.1 it runs ten times as fast, and 1.5 seconds become 0.15 game seconds.
    characterAnimation->SetTimeScale(characterAnimation->TimeScale() / timeScale);

    co_await Seconds{(characterAnimation->Play("appear") + kHoldSeconds) * timeScale};
    co_await Seconds{(characterAnimation->Play("disappear") + kHoldSeconds) * timeScale};
    Invoke(callback);
}
