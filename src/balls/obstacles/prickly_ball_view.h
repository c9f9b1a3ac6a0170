// The prickly ball, which nothing pops. Cut loose, it does not fall but vanishes where it hangs.
#pragma once

#include "balls/character_ball_view.h"
#include "balls/obstacles/pricky_character.h"

class PricklyBallView : public CharacterBallView<PrickyCharacter> {
public:
    void ConfigureTexture() override;
    void Attack() override { character->AnimateAttack(); }
    void Drop(float toPositionY, float maxDuration, int score, Action onComplete) override;
};
