// Traces the route of a shot: straight segments that bounce off walls and blocks until they meet anything else.
#pragma once

#include "board/cannon/aim_section.h"
#include "board/cannon/way_point.h"
#include "engine/physics/physics.h"

#include <vector>

class AimDirectionHandler : public BaseBehaviour {
public:
    // The drawn path begins this far in front of the cannon, at its mouth.
    static constexpr float kMuzzleDistance = 2;

    // Gives the route twice: as sections for the aim line, and as way points for the ball. False when a ray meets
    // nothing. The hit that comes after `hitAmountLimit` sections is returned in `ballHit` but joins neither list.
    bool Calculate(Vec2 fromPosition, Vec2 commingDirection, std::vector<AimSection>& aimSections,
                   std::vector<WayPoint>& hitWayPointPath, Engine::RaycastHit& ballHit, const Action& onComplete,
                   int hitAmountLimit) const;
};
