// Turns a held aim into a traced path, and a release into a flying ball.
#pragma once

#include "board/cannon/aim_direction_handler.h"

#include <optional>

class BaseBallView;
class BoardLogic;
class BoardSpawner;

namespace Zorvik::Cannon {

class CannonAmmo;
class CannonDisplay;
class CannonManager;

enum class CannonState {
    AIMING,
    BALL_MOVING,
    PARKED, // The ball has arrived; until the end of the turn.
};

class CannonShooting : public BaseBehaviour {
public:
    static constexpr int kHitLimit = 20;

    CannonState GetCannonState() const { return m_cannonState; }
    void SetCannonState(CannonState state) { m_cannonState = state; }
    // Whether the last shot has a cell to land in.
    bool HittedValidBall() const { return m_hittedValidBall; }
    Ref<BaseBallView> JustShootedBall() const { return m_justShootedBall; }

    void Init(CannonManager& manager);
    void Reset();
    void HoldAim(bool isValidAngle, float angle);
    void HandleUpdate();
    void Fire(bool canFire, float angle);

    // The cell in which a path with this final hit ends; none for a miss.
    std::optional<int> FindLandingCell(const Engine::RaycastHit& hit) const;

    Ref<AimDirectionHandler> m_AimDirectionHandler;

private:
    bool TracePath();
    bool TracePathAtRelease();
    void HideAim();
    void Launch();
    void HandleBallHitTheTarget();

    Ref<CannonManager> m_Manager;
    Ref<CannonDisplay> m_Display;
    Ref<CannonAmmo> m_Ammo;
    Ref<BoardSpawner> m_Spawner;
    Ref<BoardLogic> m_BoardLogic;
    bool m_ShouldShowAim = false;
    bool m_hittedValidBall = false;
    std::vector<AimSection> m_AimSections;
    std::vector<WayPoint> m_HitWayPointPath;
    Engine::RaycastHit m_BallHit;
    Ref<BaseBallView> m_justShootedBall;
    CannonState m_cannonState = CannonState::AIMING;
};

} // namespace Zorvik::Cannon
