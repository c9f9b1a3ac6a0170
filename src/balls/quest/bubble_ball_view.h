// A creature in a clear bubble. Cut loose, it does not fall: the bubble bursts and the creature flies off.
#pragma once

#include "balls/character_ball_view.h"
#include "engine/skeleton/skeleton.h"

// Whirls `creature` from `from` out of the top left of the screen.
Tween FlyOffScreen(Node& creature, Vec2 from);

template <class Character>
class BubbleBallView : public CharacterBallView<Character> {
public:
    void ConfigureTexture() override {
        this->ShowCharacter().Configure(this->OrderBehindBall(), this->CellWidth());
        bubbleAnimation->GetNode().SetActive(true).SetLocalScale(this->CellWidth());
        bubbleAnimation->SetSortingOrder(this->ballSprite->SortingOrder());
    }

    void HideSprite() override {
        CharacterBallView<Character>::HideSprite();
        bubbleAnimation->GetNode().SetActive(false);
    }

    void FlyAway() {
        this->EnableCollider(false);
        bubbleAnimation->GetNode().SetActive(false);
        FlyOffScreen(this->character->GetNode(), this->GetNode().Position()).OnComplete(this, [this] {
            this->Despawn();
        });
    }

    Ref<Skeleton> bubbleAnimation;
};
