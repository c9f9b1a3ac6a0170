/*
 * Stays in SPAWNING while any listed egg is hatching, which is checked once a frame, and for one
 * frame more.
 */
#include "balls/changing/egg_balls_controller.h"

#include "balls/changing/egg_ball_view.h"

#include <algorithm>

// The eggs should be hatching before this call, as the routine does not wait for one that starts
// after its checks have ended.
void EggBallsController::Spawn(std::vector<Ref<EggBallView>> eggBallViews) {
    if (!eggBallViews.empty())
        StartRoutine(DoSpawn(std::move(eggBallViews)));
}

Routine EggBallsController::DoSpawn(std::vector<Ref<EggBallView>> eggBallViews) {
    m_state = State::SPAWNING;
    const auto isHatching = [](Ref<EggBallView> egg) { return egg->SpawnState() == EggBallView::State::SPAWNING; };
    while (std::ranges::any_of(eggBallViews, isHatching))
        co_await NextFrame{};
    co_await NextFrame{};
    m_state = State::IDLE;
}
