/*
 * Adds the turtle's own clips to the base ball's sway and fall.
 */
#include "balls/obstacles/obstacle_ball_view.h"

void ObstacleBallView::ConfigureTexture() {
    ShowCharacter().Configure(OrderBehindBall(), CellWidth());
    character->AnimateIdle();
}

void ObstacleBallView::Sway(Vec2 fromLocalPoint, Vec2 toLocalPoint, float force) {
    BaseBallView::Sway(fromLocalPoint, toLocalPoint, force);
    character->AnimateHit();
}

void ObstacleBallView::Drop(float toPositionY, float maxDuration, int score, Action /*onComplete*/) {
    EnableCollider(false);
    ConfigureBallWhenDropping();
    // The base fall starts only when the legs are out. Drop has returned by then, so the closure
    // holds copies of its arguments.
    character->AnimateDie([=, this] { BaseBallView::Drop(toPositionY, maxDuration, score, {}); });
}
