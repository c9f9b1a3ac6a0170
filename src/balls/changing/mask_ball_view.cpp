/*
 * Flips the ball between its two types on each HandleTransform call and keeps its subtype. The
 * type changes at once; the callback from BeginTransform holds the turn until the switch clip
 * ends.
 */
#include "balls/changing/mask_ball_view.h"

#include "balls/ball_sounds.h"
#include "board/settings/board_constants.h"

void MaskBallView::ConfigureTexture() {
    ShowQueuedCharacter(LayerOrderContants::OBSTACLE_BALL_IN_BOARD);
    ShowTexture();
    if (Type() == BallType::MaskOnBall)
        character->AnimateMaskIdle();
    else if (Type() == BallType::MaskOffBall)
        character->AnimateNonMaskIdle();
}

void MaskBallView::HandleTransform() {
    if (Type() == BallType::MaskOnBall) {
        // This changes the type, so the second test must stay an else: a separate if would put the
        // mask back on in the same call.
        ReplaceStats(BallType::MaskOffBall, Subtype(), ShieldType::None);
        BallSounds::Play(BallSounds::kMask);
        character->AnimateSwitchNormal(BeginTransform());
    } else if (Type() == BallType::MaskOffBall) {
        ReplaceStats(BallType::MaskOnBall, Subtype(), ShieldType::None);
        BallSounds::Play(BallSounds::kMask);
        character->AnimateSwitchMask(BeginTransform());
    }
}
