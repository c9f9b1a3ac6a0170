// The fox's ball, which nothing pops: it is beaten by cutting it loose.
#pragma once

#include "balls/quest/bubble_ball_view.h"
#include "balls/quest/defeat_character.h"

class IDefeatEnemy {
public:
    virtual void AnimateAttack() = 0;

protected:
    ~IDefeatEnemy() = default;
};

class QuestDefeatBallView : public BubbleBallView<DefeatCharacter>, public IDefeatEnemy {
public:
    void Drop(float /*toPositionY*/, float /*maxDuration*/, int /*score*/, Action /*onComplete*/) override {
        character->AnimateLose();
        FlyAway();
    }

    void AnimateAttack() override { character->AnimateAttack(); }
};
