// The ball that must not pop: its pumpkin then ends the level, unless the player pays to go on. Dropped, it is
// harmless.
#pragma once

#include "balls/character_ball_view.h"
#include "balls/obstacles/pumpkin_animation.h"

class DeathBallView : public CharacterBallView<PumpkinAnimation> {
public:
    void ConfigureTexture() override;
    void Pop(int score, DamageType damageType, Action onFinishPopping) override;
};
