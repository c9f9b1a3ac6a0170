/*
 * Traces the aim path, has it drawn each frame, and flies the loaded ball along it on release.
 * HoldAim records the aim and turns the barrel, while HandleUpdate does the tracing and drawing.
 * Fire traces again and calls Launch, whose flight ends in HandleBallHitTheTarget. The state goes
 * from AIMING to BALL_MOVING to PARKED, and Reset brings it back.
 */
#include "board/cannon/cannon_shooting.h"

#include "board/cannon/cannon_ammo.h"
#include "board/cannon/cannon_display.h"
#include "board/cannon/cannon_manager.h"
#include "board/combo/combo_effect.h"
#include "board/flow/game_manager.h"
#include "board/grid/board_logic.h"
#include "board/settings/game_configures.h"
#include "board/turn/board_manager.h"
#include "board/view/ball_colliders.h"
#include "board/view/base_ball_view.h"
#include "board/view/board_scaler.h"
#include "board/view/board_spawner.h"
#include "core/audio/sound_manager.h"
#include "core/logger.h"
#include "core/tag_manager.h"

namespace Zorvik::Cannon {
namespace {
constexpr float kUpright = 90;
constexpr float kLandingSwayForce = 3;

std::string NameOf(Board::BoardState state) {
    // Must follow the order of BoardState's values; at() throws for a value past the eighth name.
    static constexpr std::array kNames{"Inactive", "StartUp", "PrePlay",           "Aiming",
                                       "Popping",  "Moving",  "ItemsTransforming", "WaitingForNextTurn"};
    return kNames.at(static_cast<std::size_t>(state));
}
} // namespace

void CannonShooting::Init(CannonManager& manager) {
    m_Manager = manager;
    m_Display = manager.Display();
    m_Ammo = manager.Ammo();
    m_Spawner = BoardSpawner::Instance();
    m_BoardLogic = m_Spawner->Logic();
    Reset();
}

void CannonShooting::Reset() {
    m_cannonState = CannonState::AIMING;
    m_ShouldShowAim = false;
    m_AimSections.clear();
    m_HitWayPointPath.clear();
    m_justShootedBall = nullptr;
}

void CannonShooting::HoldAim(bool isValidAngle, float angle) {
    m_ShouldShowAim = isValidAngle;
    if (!isValidAngle)
        return;
    m_Manager->CannonContainer()->SetRotation(angle - kUpright);
    m_Manager->HoldAim();
}

void CannonShooting::HandleUpdate() {
    if (!m_ShouldShowAim) {
        HideAim();
        return;
    }
    if (!TracePath()) {
        m_Display->HideBoosterRange();
        return;
    }
    // Relies on TracePath returning true only with at least one waypoint, as back() on an empty
    // path is undefined.
    if (m_HitWayPointPath.back().pointObject->Tag() != TagManager::BALL_COLLIDER)
        m_Display->HideBoosterRange();

    // A quick player aims again before the next ball has reached the cannon.
    if (const Ref<BaseBallView> ball = m_Ammo->LoadedBall()) {
        m_Display->DrawAimLine(m_AimSections, ball->Stats());
        m_Display->ShowBoosterRange(m_BallHit);
    }
}

void CannonShooting::HideAim() {
    m_Display->ResetAimLine();
    m_Display->HideBoosterRange();
}

bool CannonShooting::TracePath() {
    const Node& barrel = *m_Manager->CannonContainer();
    // Fills three members: the sections are drawn, the waypoints are flown and the hit decides the
    // landing cell.
    return m_AimDirectionHandler->Calculate(barrel.Position(), Engine::Direction(barrel.Rotation() + kUpright),
                                            m_AimSections, m_HitWayPointPath, m_BallHit, {}, kHitLimit);
}

// The path that was drawn last may belong to an aim that the player has since given up, so it is never flown.
bool CannonShooting::TracePathAtRelease() {
    if (!m_HitWayPointPath.empty()) {
        TracePath();
        return true;
    }

    // Reached when nothing has been traced since Reset, for instance if press and release come in
    // one update, before HandleUpdate gets to trace.
    Logger::e("Fired: Something wrong, @m_HitWayPointPath empty!");
    Logger::e("Board State: " + NameOf(GameManager::s_Instance()->Board()->State()));
    Logger::e("Fired: Trying another shot");
    const bool hasPath = TracePath();
    Logger::e(hasPath ? "Fired: Trying successful. Nice" : "Fired: Same result, will be return");
    return hasPath;
}

void CannonShooting::Fire(bool canFire, float /*angle*/) {
    m_ShouldShowAim = false;
    HideAim();
    // The trace comes last, so a refused shot or a reload skips it and its log lines.
    if (!canFire || m_Ammo->State() == AmmoState::RELOADING || !TracePathAtRelease())
        return;

    SoundManager::Instance().PlayBallShoot();
    if (m_BallHit)
        Launch();
}

// Gives no cell when nothing was hit, when the object hit has no BallCollider or when the board
// logic answers kNoCell. The ball then ends in HitTheGround and doesn't join the board.
std::optional<int> CannonShooting::FindLandingCell(const Engine::RaycastHit& hit) const {
    const Ref<BallCollider> collider = hit ? hit.GetNode().Get<BallCollider>() : nullptr;
    if (!collider)
        return std::nullopt;
    const int cell = m_BoardLogic->GetBallIndexAfterShoot(collider->BallIndex(), hit.point, hit.GetNode().Position());
    return cell == BoardLogic::kNoCell ? std::nullopt : std::optional{cell};
}

void CannonShooting::Launch() {
    m_cannonState = CannonState::BALL_MOVING;

    const std::optional<int> cell = FindLandingCell(m_BallHit);
    m_hittedValidBall = cell.has_value();
    if (cell) {
        const Vec2 inBoard = BoardScaler::Instance().GetBallPosByHexIndex(*cell);
        // Adds the cell's position, in world coordinates, as the last waypoint, so the flight ends
        // in the cell and not at the point of contact.
        m_HitWayPointPath.push_back({m_Spawner->ballContainer->ToWorld(inBoard), {}});
    }

    m_justShootedBall = m_Ammo->LoadedBall();
    m_Ammo->SetLoadedBall(nullptr);
    BaseBallView& ball = *m_justShootedBall;
    ball.ConfigureBallInCannon();

    BallCollider& collider = m_Spawner->SpawnBallCollider();
    ball.AddCollider(collider, cell.value_or(0));
    collider.GetNode().SetLocalPosition({});
    // Off during flight, so the ball isn't taken for one on the board. HandleBallHitTheTarget
    // turns it on only if there is a cell, so a collider with the fallback index 0 stays off.
    ball.EnableCollider(false);

    const ComboEffect& combo = *m_Display->GetComboEffect();
    ball.AddBallTrail(combo.GetBallTrailPrefab(ball.Stats()), !combo.IsShowingComboEffect());
    const int speed = GameManager::s_Instance()->GetGameConfigures().BallSpeed();
    ball.MovePath(m_HitWayPointPath, static_cast<float>(speed), WhileAlive([this] { HandleBallHitTheTarget(); }));
    // Comes after the fields are set, because the manager passes the shot ball and the landing
    // flag on to the board.
    m_Manager->Fire();
}

void CannonShooting::HandleBallHitTheTarget() {
    SoundManager::Instance().PlayBallJoin();
    BaseBallView& ball = *m_justShootedBall;
    ball.RemoveBallTrail();

    if (m_hittedValidBall) {
        ball.EnableCollider(true);
        ball.GetNode().SetParent(m_Spawner->ballContainer);
        ball.ConfigureBallInBoard();
        // Read after SetParent, because the position has to be relative to the ball container.
        ball.SetPositionInBoard(ball.GetNode().LocalPosition());
        ball.SwayTo(m_Spawner->ballContainer->ToLocal(m_BallHit.point), kLandingSwayForce);
    } else {
        ball.HitTheGround();
    }
    // Set before the board is told, so if that call leads to Reset, its AIMING isn't overwritten.
    m_cannonState = CannonState::PARKED;
    m_Manager->HitTheTarget();
}

} // namespace Zorvik::Cannon
