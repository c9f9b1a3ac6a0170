/*
 * Picks balls for a level's targets one round at a time and turns them into targets in place. Each
 * round scores every ball still allowed, takes the best with its twin across the middle, and so
 * narrows the next round, which must keep clear of all seated before. It stops early when no ball
 * qualifies.
 */
#include "levels/design/targets.h"

#include <algorithm>

namespace Levels {
namespace {

constexpr int kElbowRoom = 2;
// What a seat is chosen by, in rows away from where it was wanted.
constexpr float kOfferedSeat = 4;
constexpr float kPerNeighbour = 0.6f;
constexpr float kPerStepApart = 0.7f;
constexpr int kFarEnough = 4;
constexpr float kWhim = 1.5f;

// Flumos and squirrels keep the colour that the ball had; the others replace the ball whole,
// colour and seat mark included.
void Seat(Ball& ball, BallType type) {
    switch (type) {
    case BallType::QuestFlumo:
        ball.kind = Ball::kFlumo;
        break;
    case BallType::QuestSquirrel:
        ball.kind = "squirrel";
        break;
    case BallType::QuestCollectBall:
        ball = {.kind = "@"};
        break;
    default:
        ball = {.kind = type == BallType::QuestWorm ? "worm" : "boss"};
    }
}

Spots WithTwin(const Sketch& sketch, Spot spot) {
    return spot != spot.Mirrored() && sketch.HasPlain(spot.Mirrored()) ? Spots{spot, spot.Mirrored()} : Spots{spot};
}

} // namespace

Spots SeatTargets(Sketch& sketch, BallType type, int amount, Chance& chance) {
    const bool mustFall = type == BallType::QuestWorm || type == BallType::QuestDefeatBall;
    const int highestRow = mustFall ? 2 : 1;
    // A target in the last rows would be had for nothing.
    const int lowestRow = sketch.Rows() - (mustFall ? 5 : 3);

    Spots seated;
    while (std::ssize(seated) < amount) {
        const int left = amount - static_cast<int>(seated.size());
        // The last pair starts with `amount - 2` seated, so it aims at the lowest row. Six targets
        // between rows 1 and 11 aim at 1, 6 and 11.
        const int wantedRow = highestRow + (lowestRow - highestRow) * (amount - left) / std::max(1, amount - 2);
        Spots best;
        float bestMerit = -1000;
        for (const auto& [spot, ball] : sketch.balls) {
            Spots pair = WithTwin(sketch, spot);
            // Twins are as many steps apart as their offset, so this also keeps a pair from
            // touching each other.
            const int room = std::min(DistanceToNearest(spot, seated), pair.size() > 1 ? spot.Offset() : kFarEnough);
            // When one target is left, pairs are passed over and only a ball without a plain twin
            // will do.
            if (!ball.IsPlain() || spot.row < highestRow || room < kElbowRoom || std::ssize(pair) > left)
                continue;
            const float merit = (ball.isSeat ? kOfferedSeat : 0) + chance.Range(0.f, kWhim) +
                                kPerNeighbour * static_cast<float>(sketch.NeighbourCount(spot)) +
                                kPerStepApart * static_cast<float>(std::min(room, kFarEnough)) -
                                static_cast<float>(std::abs(spot.row - wantedRow) * (seated.empty() ? 2 : 1));
            if (merit > bestMerit) {
                bestMerit = merit;
                best = std::move(pair);
            }
        }
        if (best.empty())
            break;
        for (const Spot spot : best) {
            Seat(sketch.balls.at(spot), type);
            seated.push_back(spot);
        }
    }
    return seated;
}

} // namespace Levels
