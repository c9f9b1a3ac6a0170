/*
 * Builds the Sight from which the planner works. Look first finds the highest visible row; the
 * first cell of that row becomes cell 0, and both the board and the aims are shifted by it, so
 * that their cell numbers agree. The aims come from a sweep over the cannon's whole arc, while the
 * queue and the goal are read off directly.
 */
#include "playtest/bot/look.h"

#include "balls/changing/smoke_ball_view.h"
#include "board/cannon/cannon_ammo.h"
#include "board/cannon/cannon_input.h"
#include "board/cannon/cannon_manager.h"
#include "board/cannon/cannon_shooting.h"
#include "board/grid/board_logic.h"
#include "board/turn/board_manager.h"
#include "board/view/base_ball_view.h"
#include "board/view/board_scaler.h"
#include "board/view/board_spawner.h"
#include "core/array_extensions.h"
#include "core/utils.h"

#include <map>

namespace Playtest {
namespace {

using namespace Zorvik;
using namespace Zorvik::Cannon;

constexpr float kAngleStep = 0.5f;
// In steps: about a degree, or a finger's 7 pixels halfway up the screen.
constexpr int kNarrowestAim = 2;
constexpr int kMostBounces = 2;
// For the shot and the one after it.
constexpr int kSpareRows = 2;

int FirstVisibleRow(const Board::BoardManager& board) {
    const BoardScaler& scaler = *board.Scaler();
    const Node& container = *board.Spawner()->ballContainer;
    // A ball that is half hidden still shows its colour.
    const auto isVisible = [&](int row) {
        const Vec2 lowerHalf = scaler.GetBallPosByHexRowColumn(row, 0) - Vec2{0, scaler.GetBallRadius() / 2};
        return scaler.CheckIfBallIsInVisibleZone(container.ToWorld(lowerHalf));
    };
    // Rows are tried from the top down, so the first visible one is the highest. It relies on some
    // row being in the visible zone.
    int row = 0;
    while (!isVisible(row))
        ++row;
    return row;
}

SeenBall See(const BaseBallView& view) {
    // Such a shield hides its content, so the type and colour are withheld and only the shield is
    // reported.
    if (view.Shield() == ShieldType::GiftBox || view.Shield() == ShieldType::Rock)
        return {BallType::ColorBall, SeenBall::kUnknownColor, view.Shield()};
    // The subtype is a colour only for colour balls.
    return {view.Type(), Utils::IsColorBall(view.Type()) ? view.Subtype() : SeenBall::kUnknownColor, view.Shield()};
}

// A smoke ball covers the cells under its control, and only while it is smoking.
std::vector<int> CellsUnderSmoke(const Board::BoardManager& board) {
    std::vector<int> cells;
    for (const Ref<BaseBallView>& ball : board.Logic()->Balls())
        if (const Ref<SmokeBallView> smoke = ball.As<SmokeBallView>(); smoke && smoke->IsSmoking())
            std::ranges::copy(ball->UnderControlBallIndexList(), std::back_inserter(cells));
    return cells;
}

SeenBoard SeeBoard(const Board::BoardManager& board, int firstCell) {
    const BoardLogic& logic = *board.Logic();
    const std::vector<int> smoked = CellsUnderSmoke(board);
    // With 200 cells, 20 columns and a first cell of 60, this makes 140 / 20 + 2 = 9 rows. The
    // spare rows start empty and give shots room below the lowest cells.
    SeenBoard seen((logic.CellCount() - firstCell) / logic.Cols() + kSpareRows, logic.Cols());

    for (int cell = firstCell; cell < logic.CellCount(); ++cell) {
        const Ref<BaseBallView> ball = logic.BallAt(cell);
        if (!ball)
            continue;
        const bool isHidden = ArrayExtensions::Contains(smoked, cell);
        // A ball under smoke still fills its cell, but its unknown colour matches nothing. A large
        // ball appears in each of its cells; its highest index is the head, so that a ball
        // reaching up into hidden rows still has its head in sight.
        seen.Put(cell - firstCell, isHidden ? SeenBall{} : See(*ball), cell == std::ranges::max(ball->IndexGroup()));
        // Notes which cells a lock holds, as far as they are on the seen board, so that a hit on
        // the lock can free them.
        if (Utils::IsLockShield(ball->Shield()))
            for (const int held : ball->UnderControlBallIndexList())
                if (held >= firstCell && held < logic.CellCount())
                    seen.AddLock(cell - firstCell, held - firstCell);
    }
    return seen;
}

// Sweeps the cannon's arc as a finger would, noting where the aim line ends.
std::vector<Aim> SeeAims(const CannonManager& cannon, int firstCell) {
    const CannonShooting& shooting = *cannon.Shooting();
    const auto angleAt = [](float step) { return CannonInput::kMinAngle + kAngleStep * step; };
    std::vector<AimSection> sections;
    std::vector<WayPoint> wayPoints;
    std::vector<int> landings;
    for (float step = 0; angleAt(step) <= CannonInput::kMaxAngle; ++step) {
        Engine::RaycastHit hit;
        shooting.m_AimDirectionHandler->Calculate(cannon.CannonContainer()->Position(),
                                                  Engine::Direction(angleAt(step)), sections, wayPoints, hit, {},
                                                  kMostBounces);
        // A miss is stored as well, so that an index in the list is also the step of its angle,
        // and a miss between two hits parts their ranges.
        landings.push_back(shooting.FindLandingCell(hit).value_or(BoardLogic::kNoCell));
    }

    struct Range {
        int first = 0;
        int count = 0;
    };
    // A cell can be hit from several separate ranges of angles, such as directly and off a wall.
    // Only the widest is kept, and the first of equals. In the landings 5 5 7 5 5 5, cell 5 has
    // the ranges 0 to 1 and 3 to 5, and keeps the second.
    std::map<int, Range> widest;
    for (int first = 0, end = 0; first < std::ssize(landings); first = end) {
        while (end < std::ssize(landings) && landings[end] == landings[first])
            ++end;
        if (Range& range = widest[landings[first]]; end - first > range.count)
            range = {first, end - first};
    }

    std::vector<Aim> aims;
    // Aims at the middle of the range: first 3 and count 3 give step (6 + 3 - 1) / 2 = 4, which is
    // 2 degrees past the smallest angle. Landings above the visible rows are left out.
    for (const auto& [cell, range] : widest)
        if (cell >= firstCell && range.count >= kNarrowestAim)
            aims.push_back({cell - firstCell, angleAt(static_cast<float>(2 * range.first + range.count - 1) / 2)});
    return aims;
}

std::vector<SeenBall> SeeQueue(const CannonAmmo& ammo) {
    std::vector<SeenBall> queue;
    // Towards the end fewer balls than slots may be left.
    for (int slot = 0; slot < std::min(ammo.SlotCount(), ammo.BallAmount()); ++slot)
        queue.push_back(See(*ammo.BallInSlot(slot)));
    return queue;
}

} // namespace

Sight Look(const Board::BoardManager& board) {
    const int firstCell = FirstVisibleRow(board) * board.Logic()->Cols();
    const GoalInspector& goal = board.Logic()->GoalHandler();
    return {.board = SeeBoard(board, firstCell),
            .aims = SeeAims(*board.Cannon(), firstCell),
            .queue = SeeQueue(*board.Ammo()),
            .targetType = goal.TargetBallType(),
            .targetsLeft = goal.TotalAmount() - goal.CollectedAmount(),
            .hasHiddenRows = firstCell > 0};
}

} // namespace Playtest
