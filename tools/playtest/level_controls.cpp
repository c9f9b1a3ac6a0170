/*
 * Tells whether the cannon would take a shot and fires it through the pointer. Both rest on
 * AimPoint, which turns an angle into a screen point seven units from the cannon and needs a
 * running board.
 */
#include "playtest/level_controls.h"

#include "board/cannon/cannon_ammo.h"
#include "board/cannon/cannon_input.h"
#include "board/cannon/cannon_manager.h"
#include "board/flow/game_manager.h"
#include "board/turn/board_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/hit_map.h"
#include "playtest/commands.h"
#include "playtest/driver.h"

namespace Playtest {
namespace {

// Near enough to stay on the screen and clear of the interface at every angle.
Vec2 AimPoint(float degrees) {
    constexpr float kReach = 7;
    const Vec2 cannon = RunningBoard()->Cannon()->CannonContainer()->Position();
    return Camera::Main()->WorldToScreen(cannon + Engine::Direction(degrees) * kReach);
}

} // namespace

Ref<Zorvik::Board::BoardManager> RunningBoard() {
    const Ref<Zorvik::GameManager> game = Zorvik::GameManager::s_Instance();
    return game && game->Cannon()->HasInitialized() ? game->Board() : nullptr;
}

bool IsAiming() {
    constexpr float kUp = 90;
    const Ref<Zorvik::Board::BoardManager> board = RunningBoard();
    // The board is tested first because the later terms, AimPoint among them, dereference it. The
    // interface is checked only straight up.
    return board && board->IsWaitingForShot() && board->Cannon()->Input()->IsTouchEnabled() &&
           board->Ammo()->State() != Zorvik::Cannon::AmmoState::RELOADING && TopPopup().empty() &&
           !Engine::HitMap().NodeAt(AimPoint(kUp));
}

void Shoot(Driver& driver, float degrees) {
    driver.Press(AimPoint(degrees));
    // Holds the aim for one more frame before letting go.
    driver.Step();
    driver.Release();
}

} // namespace Playtest
