/*
 * Casts a ray, records its hit as a section and a way point, then reflects the direction and casts
 * again from the hit. Walls and blocks keep the loop going; another kind of hit, a miss or the
 * section limit ends it. After a miss the lists keep the part traced so far.
 */
#include "board/cannon/aim_direction_handler.h"

#include "board/view/board_scaler.h"
#include "core/tag_manager.h"

namespace {
// Each ray starts a little ahead, clear of the surface that it has just left.
constexpr float kRayHeadStart = 0.5f;
} // namespace

bool AimDirectionHandler::Calculate(Vec2 fromPosition, Vec2 commingDirection, std::vector<AimSection>& aimSections,
                                    std::vector<WayPoint>& hitWayPointPath, Engine::RaycastHit& ballHit,
                                    const Action& onComplete, int hitAmountLimit) const {
    aimSections.clear();
    hitWayPointPath.assign(1, {fromPosition, {}});
    Vec2 direction = Engine::Normalized(commingDirection);
    float distance = 0;

    while (true) {
        ballHit = Engine::Physics::Raycast(fromPosition + direction * kRayHeadStart, direction);
        if (!ballHit)
            return false;
        // Tested after the raycast: with a limit of 2, the third ray still fills `ballHit`. This
        // exit does not invoke `onComplete`.
        if (std::ssize(aimSections) >= hitAmountLimit)
            return true;

        // Path lengths count from the muzzle, while the first way point keeps the original start.
        if (aimSections.empty())
            fromPosition += Engine::Normalized(ballHit.point - fromPosition) * kMuzzleDistance;
        const Ref<Node> object = ballHit.GetNode();
        const AimSection& section = aimSections.emplace_back(fromPosition, ballHit.point, distance, object);

        const std::string_view tag = ballHit.Tag();
        const float stopShort = tag == TagManager::BALL_COLLIDER ? BoardScaler::Instance().GetBallRadius() : 0;
        hitWayPointPath.push_back({ballHit.point - section.Direction() * stopShort, object});
        if (tag != TagManager::WALL && tag != TagManager::BLOCK_COLLIDER) {
            Invoke(onComplete);
            return true;
        }

        // Read before the next emplace_back, which can move the elements and invalidate `section`.
        distance = section.DistanceFromRoot();
        fromPosition = ballHit.point;
        direction = Engine::Reflect(direction, ballHit.normal);
    }
}
