/*
 * Alternates the two spike types on each HandleTransform call and has the character play the
 * matching switch. The callback from BeginTransform goes with the clip, so the turn is released at
 * its end.
 */
#include "balls/changing/switch_spike_ball_view.h"

#include "balls/ball_sounds.h"
#include "board/settings/board_constants.h"

void SwitchSpikeBallView::ConfigureTexture() {
    ShowQueuedCharacter(LayerOrderContants::OBSTACLE_BALL_IN_BOARD);
    if (Type() == BallType::SwitchSpikeOn)
        character->AnimateIdleMetal();
    else if (Type() == BallType::SwitchSpikeOff)
        character->AnimateIdleNormal();
}

void SwitchSpikeBallView::HandleTransform() {
    if (Type() == BallType::SwitchSpikeOn) {
        // The ball counts as SwitchSpikeOff from here on, before the clip has drawn the spikes in.
        // The else below keeps it from switching back in the same call.
        ReplaceStats(BallType::SwitchSpikeOff, 0, ShieldType::None);
        BallSounds::Play(BallSounds::kSpikesIn);
        character->AnimateSwitchNormal(BeginTransform());
    } else if (Type() == BallType::SwitchSpikeOff) {
        ReplaceStats(BallType::SwitchSpikeOn, 0, ShieldType::None);
        BallSounds::Play(BallSounds::kSpikesOut);
        character->AnimateSwitchMetal(BeginTransform());
    }
}
