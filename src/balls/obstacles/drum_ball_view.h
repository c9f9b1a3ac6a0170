// The drum, off which shots bounce as off a wall. Its subtype gives its slant.
#pragma once

#include "balls/character_ball_view.h"
#include "balls/obstacles/drum_animation.h"

class DrumBallView : public CharacterBallView<DrumAnimation> {
public:
    void ConfigureTexture() override;
    void OnBallHitted() override;

    void Rebound();
};
