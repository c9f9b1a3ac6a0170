// A ball that is drawn by a skeletal character. The character's art is one unit wide and is scaled to the cell.
#pragma once

#include "board/view/base_ball_view.h"
#include "engine/render/sprite_renderer.h"

template <class CharacterT>
class CharacterBallView : public BaseBallView {
public:
    using Character = CharacterT;

    void ConfigureBallSortingOrder(int order, bool isUILayer) override {
        BaseBallView::ConfigureBallSortingOrder(order, isUILayer);
        if (!character)
            return;
        if constexpr (requires { character->ConfigureSortingOrder(order, isUILayer); })
            character->ConfigureSortingOrder(order, isUILayer);
        else
            character->ConfigureSortingOrder(order);
    }

    void HideSprite() override {
        BaseBallView::HideSprite();
        if (character)
            character->GetNode().SetActive(false);
    }

    // Empty once the character has left its ball.
    Ref<Character> character;

protected:
    // Clears both sprites and brings on the character in their place.
    Character& ShowCharacter() {
        BaseBallView::ConfigureTexture();
        ballSprite->SetSprite(Sprite{});
        shieldSprite->SetSprite(Sprite{});
        if (!character)
            character = GetNode().template GetInChildren<Character>(true);
        character->GetNode().SetActive(true);
        return *character;
    }

    // The same for a character with a clip queue, which is also made ready to play.
    Character& ShowQueuedCharacter(int sortingOrder) {
        ShowCharacter().Configure("default");
        character->ConfigureScale(CellWidth());
        character->ConfigureSortingOrder(sortingOrder);
        return *character;
    }

    // Just behind the plain balls, so that ears and spines tuck under the neighbours.
    int OrderBehindBall() const { return ballSprite->SortingOrder() - 2; }
    float CellWidth() const { return Size().x; }
};
