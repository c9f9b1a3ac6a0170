/*
 * Fires one trial ray from the cannon towards each ball position of the bottom row and collects
 * the colours that are worth loading. The aim handler traces each ray, and the ball it ends on
 * counts if it is an unshielded colour ball with a partner of its colour in an adjoining cell.
 * Nothing is kept between scans, so each result reflects the board at that moment.
 */
#include "board/cannon/edge_color_ball_detector.h"

#include "board/cannon/aim_direction_handler.h"
#include "board/grid/board_logic.h"
#include "board/view/ball_colliders.h"
#include "board/view/base_ball_view.h"
#include "board/view/board_scaler.h"
#include "board/view/board_spawner.h"
#include "core/array_extensions.h"
#include "core/utils.h"

namespace {

// Far below the 20 hits that CannonShooting declares, which keeps the trial rays short.
constexpr int kHitLimit = 2;

// An empty cell or a shielded ball is no partner. A matching subtype alone is not enough either:
// the type must be one of the three listed.
bool IsPartner(Ref<BaseBallView> ball, int color) {
    if (!ball || ball->Shield() != ShieldType::None || ball->Subtype() != color)
        return false;
    return ball->Type() == BallType::ColorBall || ball->Type() == BallType::QuestFlumo ||
           ball->Type() == BallType::QuestSquirrel;
}

} // namespace

std::vector<int> EdgeColorBallDetector::Scan() const {
    const BoardScaler& scaler = BoardScaler::Instance();
    const BoardLogic& logic = BoardSpawner::Instance().Logic();
    const Vec2 cannon = scaler.GetCannonPosition();

    std::vector<int> colors;
    std::vector<AimSection> sections;
    std::vector<WayPoint> wayPoints;
    for (const Vec2& target : scaler.GetBallPostionsAtBottomRow()) {
        const Vec2 direction = Engine::Normalized(target - cannon);
        Engine::RaycastHit hit;
        aimDirectionHandler->Calculate(cannon + direction * AimDirectionHandler::kMuzzleDistance, direction, sections,
                                       wayPoints, hit, {}, kHitLimit);
        // A ray may hit nothing, or end on a node without a BallCollider. Both give a null
        // collider here, and the target is skipped below.
        const Ref<BallCollider> collider = hit ? hit.GetNode().Get<BallCollider>() : nullptr;
        const Ref<BaseBallView> ball = collider ? logic.BallAt(collider->BallIndex()) : nullptr;
        if (!ball || !Zorvik::Utils::IsColorBall(ball->Type()) || ball->Shield() != ShieldType::None)
            continue;

        const int color = ball->Subtype();
        const auto holdsPartner = [&](int cell) { return IsPartner(logic.BallAt(cell), color); };
        // Several rays can end on balls of one colour. Testing the list first keeps each colour
        // single and spares the neighbour search, so two reachable red pairs add red once.
        if (!ArrayExtensions::Contains(colors, color) &&
            std::ranges::any_of(logic.GetNeighboursByRound(collider->BallIndex(), 1), holdsPartner))
            colors.push_back(color);
    }
    return colors;
}
