// The worm's ball, which nothing pops: the worm is saved by cutting it loose.
#pragma once

#include "balls/quest/bubble_ball_view.h"
#include "balls/quest/worm_character.h"

class QuestRescueBallView : public BubbleBallView<WormCharacter> {
public:
    void ConfigureTexture() override;
    void Drop(float toPositionY, float maxDuration, int score, Action onComplete) override;

    void HandleOnHitBubble() { ShakeBubble(); }
    void ShakeBubble();
};
