/*
 * Works out what one shot does, in two stages. First the matches and blasts mark cells as hit
 * while every ball is still in its place; then the hit balls or their shields are removed, and
 * whatever has lost its hold falls. The marks live in the cells and are cleared during removal, so
 * each play starts without any. Play changes the board itself, so shots are compared by playing
 * them on copies.
 */
#include "playtest/bot/seen_board.h"

#include "board/model/ball_stats.h"
#include "board/settings/board_constants.h"
#include "core/array_extensions.h"
#include "core/utils.h"

#include <cstdlib>

namespace Playtest {
namespace {

using ArrayExtensions::Contains;
using namespace Zorvik;

constexpr int kSmallestMatch = 3;
constexpr int kFireballReach = 2;

// A booster behind a shield does not go off.
bool IsLiveBooster(const SeenBall& ball) {
    return Utils::IsBoosterBall(ball.type) && ball.shield == ShieldType::None;
}

// Touching one of these with a shot is enough to hit it, whatever the colour.
bool IsOneTouch(const SeenBall& ball) {
    using enum BallType;
    static constexpr std::array kKinds{QuestCollectBall, DeathBall,          DarkPowerBall,
                                       CloudBall,        SmokeBallOnAtStart, SmokeBallOffAtStart};
    return Contains(kKinds, ball.type) || ball.shield == ShieldType::GiftBox || ball.shield == ShieldType::Rock;
}

bool IsSpiky(const SeenBall& ball) {
    return ball.type == BallType::PricklyBall || ball.type == BallType::SwitchSpikeOn;
}

// These are left out of BlastArea. A rainbow works by colour and does not ask.
bool ResistsBlasts(const SeenBall& ball) {
    using enum BallType;
    static constexpr std::array kKinds{ObstacleBall, QuestDefeatBall, PricklyBall, QuestWorm,
                                       DrumBall,     EggBall,         MaskOnBall};
    return Contains(kKinds, ball.type) || Utils::IsCreeperShield(ball.shield);
}

} // namespace

SeenBoard::SeenBoard(int rows, int columns) : m_columns(columns), m_cells(static_cast<std::size_t>(rows * columns)) {}

int SeenBoard::LowestRow() const {
    for (int cell = CellCount() - 1; cell >= 0; --cell)
        if (Holds(cell))
            return cell / m_columns;
    return -1;
}

int SeenBoard::Distance(int from, int to) const {
    const int rows = std::abs(from / m_columns - to / m_columns);
    const int columns = std::abs(from % m_columns - to % m_columns);
    // Neighbours in a row are two columns apart, and a step to another row also shifts one column.
    // With 20 columns, cell 2 to cell 27 is 1 row and 5 columns: 1 + (5 - 1) / 2 = 3 steps.
    return rows + std::max(0, columns - rows) / 2;
}

void SeenBoard::Put(int cell, SeenBall ball, bool isHead) {
    m_cells.at(cell) = {ball, true, isHead, Hit::None};
}

// An unknown colour matches nothing, not even another unknown one. A locked ball can still be
// matched, but one behind any other shield cannot.
bool SeenBoard::Matches(int cell, int color) const {
    const SeenBall& ball = At(cell);
    return Holds(cell) && color != SeenBall::kUnknownColor && ball.color == color &&
           Utils::IsMatchableBall(ball.type) && (ball.shield == ShieldType::None || Utils::IsLockShield(ball.shield));
}

// Asks about the same neighbours as MarkMatch, so the two must change together. One neighbour of
// the same colour already makes the answer false, though it takes three to pop; that lets the
// planner tell a pair from clutter.
bool SeenBoard::IsIdle(int cell, SeenBall shot) const {
    bool isIdle = !IsLiveBooster(shot);
    ForNeighbours(cell, [&](int next) {
        if (isIdle && Holds(next))
            isIdle = !Matches(next, shot.color) && !IsOneTouch(At(next)) && !IsSpiky(At(next)) &&
                     !Utils::IsBoosterBall(At(next).type);
    });
    return isIdle;
}

ShotResult SeenBoard::Play(int cell, SeenBall shot) {
    Put(cell, shot);
    // A booster is not matched by colour; it goes off in MarkBlasts.
    if (!IsLiveBooster(shot))
        MarkMatch(cell);
    MarkBlasts(cell);

    ShotResult result;
    // Whenever anything is marked, the shot's own cell is too: as part of the group, for what it
    // touched, or as a booster. Without that mark nothing has happened, and the removal can be
    // skipped.
    if (m_cells[cell].hit != Hit::None) {
        RemoveHit(cell, result);
        RemoveFloating(cell, result);
    }
    // False if the shot popped, went off or fell.
    result.hasStuck = Holds(cell);
    return result;
}

std::vector<int> SeenBoard::GroupFrom(int start, int color) const {
    std::vector<int> group{start};
    // The group grows while it is walked, so this goes by index; push_back may invalidate
    // iterators.
    for (std::size_t i = 0; i < group.size(); ++i) {
        // A shielded ball can join the group, but does not pass the match on.
        if (At(group[i]).shield != ShieldType::None)
            continue;
        ForNeighbours(group[i], [&](int next) {
            if (Matches(next, color) && !Contains(group, next))
                group.push_back(next);
        });
    }
    return group;
}

void SeenBoard::PopGroup(const std::vector<int>& group) {
    for (const int cell : group) {
        m_cells[cell].hit = Hit::Pop;
        // Ice next to a popped ball is hit as well. A Pop breaks only the ice and leaves the ball.
        ForNeighbours(cell, [&](int next) {
            if (Holds(next) && At(next).shield == ShieldType::Ice)
                m_cells[next].hit = Hit::Pop;
        });
    }
}

void SeenBoard::MarkMatch(int cell) {
    // The group includes the shot, so two matching balls are enough. With an unknown colour it
    // holds the shot alone.
    if (const std::vector<int> group = GroupFrom(cell, At(cell).color); std::ssize(group) >= kSmallestMatch)
        PopGroup(group);

    ForNeighbours(cell, [&](int next) {
        if (!Holds(next))
            return;
        if (IsOneTouch(At(next)))
            m_cells[next].hit = Hit::Pop;
        // All three kinds cost the shot, even without a match. Of these, only the one-touch balls
        // are marked here; spiky ones stay, and live boosters are lit in MarkBlasts.
        if (IsOneTouch(At(next)) || IsSpiky(At(next)) || Utils::IsBoosterBall(At(next).type))
            m_cells[cell].hit = Hit::Pop;
    });
}

void SeenBoard::MarkBlasts(int cell) {
    // A queue that grows as blasts reach further boosters. Each enters once, so two boosters in
    // range of each other do not light each other forever.
    std::vector<int> boosters;
    const auto light = [&](int candidate) {
        if (Holds(candidate) && IsLiveBooster(At(candidate)) && !Contains(boosters, candidate))
            boosters.push_back(candidate);
    };
    light(cell);
    ForNeighbours(cell, light);

    for (std::size_t i = 0; i < boosters.size(); ++i) {
        const int booster = boosters[i];
        m_cells[booster].hit = Hit::Blast;
        if (At(booster).type == BallType::BoosterRainbow) {
            // Each neighbour with a known, matchable colour takes its whole group along, even if
            // that is a single ball.
            ForNeighbours(booster, [&](int next) {
                if (Matches(next, At(next).color))
                    PopGroup(GroupFrom(next, At(next).color));
            });
            continue;
        }
        for (const int struck : BlastArea(booster)) {
            m_cells[struck].hit = Hit::Blast;
            light(struck);
        }
    }
}

std::vector<int> SeenBoard::BlastArea(int boosterCell) const {
    const auto isInRange = [&](int cell) {
        const int rowsUp = boosterCell / m_columns - cell / m_columns;
        switch (At(boosterCell).type) {
        case BallType::BoosterFireball:
            return Distance(boosterCell, cell) <= kFireballReach;
        case BallType::BoosterRocket:
            // The column zigzags on the way up: a rocket at row 5, column 6 strikes row 4 at
            // column 7, then row 3 at column 6 again. Rows below it are spared.
            return rowsUp >= 0 && rowsUp < Constants::DAMAGED_BALL_AMOUNT_IN_VERTICAL_EXPLODING &&
                   cell % m_columns == boosterCell % m_columns + rowsUp % 2;
        default:
            // Any other booster clears its whole row.
            return rowsUp == 0;
        }
    };

    std::vector<int> area;
    for (int cell = 0; cell < CellCount(); ++cell)
        if (Holds(cell) && isInRange(cell) && !ResistsBlasts(At(cell)))
            area.push_back(cell);
    return area;
}

void SeenBoard::RemoveHit(int shotCell, ShotResult& result) {
    // Must come before the loop below, which clears the marks. A lock that is hit passes a Pop on
    // to the creeper-shielded balls it holds.
    for (const auto& [lock, held] : m_locks)
        if (m_cells[lock].hit != Hit::None && Utils::IsCreeperShield(At(held).shield))
            m_cells[held].hit = Hit::Pop;

    for (int cell = 0; cell < CellCount(); ++cell) {
        const Hit hit = std::exchange(m_cells[cell].hit, Hit::None);
        if (hit == Hit::None || !Holds(cell))
            continue;
        ShieldType& shield = m_cells[cell].ball.shield;
        // Bare and locked balls go at the first hit, and iced ones only in a blast. In all other
        // cases the shield takes the hit and the ball stays.
        const bool givesWay = shield == ShieldType::None || Utils::IsLockShield(shield) ||
                              (shield == ShieldType::Ice && hit == Hit::Blast);
        if (givesWay) {
            Remove(cell, shotCell, false, result);
        } else {
            shield = ShieldType::None;
            result.brokenShields.push_back(cell);
        }
    }
}

// Spreads out from the top row and from clouds, which need no hold, through all neighbours; balls
// not reached have come loose. It has to follow RemoveHit, so that removed balls hold nothing.
void SeenBoard::RemoveFloating(int shotCell, ShotResult& result) {
    std::vector<char> isHeld(m_cells.size());
    std::vector<int> open;
    const auto hold = [&](int cell) {
        if (Holds(cell) && !std::exchange(isHeld[cell], true))
            open.push_back(cell);
    };
    for (int cell = 0; cell < CellCount(); ++cell)
        if (cell < m_columns || At(cell).type == BallType::CloudBall)
            hold(cell);
    for (std::size_t i = 0; i < open.size(); ++i)
        ForNeighbours(open[i], hold);

    for (int cell = 0; cell < CellCount(); ++cell)
        if (Holds(cell) && !isHeld[cell])
            Remove(cell, shotCell, true, result);
}

void SeenBoard::Remove(int cell, int shotCell, bool hasFallen, ShotResult& result) {
    // Only the flag is cleared, so the type can still be read for the loss below.
    m_cells[cell].isTaken = false;
    // Every cell is emptied, but the shot and the further cells of a large ball are not listed as
    // losses.
    if (cell != shotCell && m_cells[cell].isHead)
        result.losses.push_back({cell, At(cell).type, hasFallen});
}

} // namespace Playtest
