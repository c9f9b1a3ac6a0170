/*
 * Replaces the base ball's fall with a death on the spot.
 */
#include "balls/obstacles/prickly_ball_view.h"

namespace {

constexpr int kScoreOrder = 7;

} // namespace

void PricklyBallView::ConfigureTexture() {
    ShowCharacter().Configure(OrderBehindBall(), CellWidth());
    character->AnimateIdle();
}

void PricklyBallView::Drop(float /*toPositionY*/, float /*maxDuration*/, int score, Action /*onComplete*/) {
    EnableCollider(false);
    // The score appears when the clip ends, and before Despawn, while the ball still holds its
    // place.
    character->AnimateDie([this, score] {
        SpawnFloatingScore(score, GetNode().Position(), kScoreOrder);
        Despawn();
    });
}
