// The turtle, which nothing pops: it leaves the board only by falling.
#pragma once

#include "balls/character_ball_view.h"
#include "balls/obstacles/turtle_character.h"

class ObstacleBallView : public CharacterBallView<TurtleCharacter> {
public:
    void ConfigureTexture() override;
    void Sway(Vec2 fromLocalPoint, Vec2 toLocalPoint, float force) override;
    void Drop(float toPositionY, float maxDuration, int score, Action onComplete) override;
};
