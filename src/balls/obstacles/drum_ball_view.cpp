/*
 * Sets the drum at its slant and answers a hit with a beat and a call to the board.
 */
#include "balls/obstacles/drum_ball_view.h"

#include "balls/ball_sounds.h"
#include "balls/current_board.h"

namespace {

constexpr float kSlantBySubtype[] = {60, -60, 0};

} // namespace

void DrumBallView::ConfigureTexture() {
    ShowCharacter().Configure(OrderBehindBall(), CellWidth());
    // Subtypes 0, 1 and 2 give 60, -60 and 0; a number outside the table leaves the rotation
    // alone.
    if (Subtype() >= 0 && Subtype() < std::ssize(kSlantBySubtype))
        GetNode().SetLocalRotation(kSlantBySubtype[Subtype()]);
}

void DrumBallView::OnBallHitted() {
    Rebound();
    CurrentBoard().onHitDrumBall(this);
}

void DrumBallView::Rebound() {
    BallSounds::Play(BallSounds::kDrum);
    character->AnimateRebound();
}
