// A ball whose spikes are out on every other turn, and then burst any shot that touches it without a match.
#pragma once

#include "balls/changing/changing_ball_view.h"
#include "balls/changing/switch_spike_animation.h"

class SwitchSpikeBallView : public ChangingBallView<SwitchSpikeAnimation> {
public:
    void ConfigureTexture() override;
    void HandleTransform() override;
};
