/*
 * Passes calls between the cannon's components and the board, and counts the balls shot. Awake
 * finds the sibling components, then Init hands this manager to input, shooting and display, which
 * fetch one another from it. A shot comes back through Fire and later HitTheTarget, and both
 * inform the board. Input stays shut from launch until CannonShooting::Reset returns the state to
 * AIMING.
 */
#include "board/cannon/cannon_manager.h"

#include "board/cannon/ammo_cleaner.h"
#include "board/cannon/cannon_ammo.h"
#include "board/cannon/cannon_display.h"
#include "board/cannon/cannon_input.h"
#include "board/cannon/cannon_shooting.h"
#include "board/cannon/edge_color_ball_detector.h"
#include "board/flow/game_manager.h"
#include "board/turn/board_manager.h"
#include "core/audio/sound_manager.h"

namespace Zorvik::Cannon {

void CannonManager::Awake() {
    m_Shooting = GetNode().Get<CannonShooting>();
    m_Display = GetNode().Get<CannonDisplay>();
    m_Input = GetNode().Get<CannonInput>();
}

void CannonManager::Init() {
    m_Manager = GameManager::s_Instance();
    m_BoardManager = m_Manager->Board();
    m_Input->Init(*this);
    m_Shooting->Init(*this);
    m_Display->Init(*this);
    m_Ammo->Init(*m_Manager);
    m_shootedBallCount = 0;
    m_hasInitialized = true;
}

bool CannonManager::IsShowingComboEffect() const {
    return m_Display->IsShowingComboEffect();
}

void CannonManager::HandleUpdate() {
    // Input goes first so that the path is traced with this frame's angle. Shooting also runs
    // while input is shut, which keeps the aim line hidden during flight.
    if (m_Shooting->GetCannonState() == CannonState::AIMING)
        m_Input->HandleUpdate();
    m_Shooting->HandleUpdate();
}

void CannonManager::HoldAim() {
    m_BoardManager->HoldAim();
}

void CannonManager::Fire() {
    m_BoardManager->Fire(m_Shooting->JustShootedBall(), m_Shooting->HittedValidBall());
    m_Display->UpdateComboEffect();
    m_Ammo->RemoveBalls(1);
    ++m_shootedBallCount;
}

void CannonManager::Reload() {
    m_Ammo->Reload();
}

void CannonManager::Swap() {
    SoundManager::Instance().PlayBallSwitch();
    // From launch until Reset the state isn't AIMING, so balls can't be swapped while one is in
    // flight.
    if (m_Shooting->GetCannonState() != CannonState::AIMING)
        return;
    m_Display->StopComboEffect();
    m_Ammo->SwapAmmo();
}

void CannonManager::ShowMoreMoves() {
    m_BoardManager->ShowMoreMoves();
}

void CannonManager::ScanColor() {
    m_Ammo->UpdateColorProbability(m_ColorScanner->Scan());
}

void CannonManager::UpdateEffect() {
    m_Display->UpdateComboEffect();
}

void CannonManager::StopEffects() {
    m_Display->StopComboEffect();
}

void CannonManager::HitTheTarget() {
    m_BoardManager->HitTheTarget();
}

void CannonManager::Reset() {
    m_Shooting->Reset();
    m_Display->Reset();
}

void CannonManager::HandleDestroy() {
    Reset();
    m_Display->HandleDestroy();
}

void CannonManager::CleanAmmo(Action callback) {
    StartRoutine(DoCleanAmmo(std::move(callback)));
}

// The callback is taken by value, so it lives in the coroutine across the frames spent waiting.
Routine CannonManager::DoCleanAmmo(Action callback) {
    m_AmmoCleaner->Clean(m_Ammo->queueBallSpawnPos->Position(), m_Ammo->BallAmount());
    // Checked once a frame, so the callback can come up to a frame after the cleaner leaves
    // CLEANING.
    while (m_AmmoCleaner->State() == AmmoCleaner::CleanerState::CLEANING)
        co_await NextFrame{};
    Invoke(callback);
}

} // namespace Zorvik::Cannon
