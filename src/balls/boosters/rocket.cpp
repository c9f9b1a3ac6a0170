/*
 * Plays the flight clip, sets off the burst at half its length and despawns the rocket one frame
 * later.
 */
#include "balls/boosters/rocket.h"

#include "board/grid/board_logic.h"
#include "board/view/board_spawner.h"
#include "engine/skeleton/skeleton.h"

Routine Rocket::DOShow() {
    // Saved before the clip starts, because the burst is placed by an offset from the take-off
    // point.
    rootPostion = GetNode().Position();
    characterAnimation->SetToSetupPose();
    co_await Seconds{characterAnimation->Play("animation") / 2};
    ShowRocketExploding();
    co_await NextFrame{};
    BoardSpawner::Instance().Despawn(GetNode());
}

void Rocket::ShowRocketExploding() {
    BoardSpawner& spawner = BoardSpawner::Instance();
    spawner.PlayEffect(PrefabManager::RocketExploding,
                       rootPostion + spawner.Logic().GetOffsetStartEndPositionExplodeByRocket());
}
