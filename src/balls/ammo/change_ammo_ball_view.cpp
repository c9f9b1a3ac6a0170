/*
 * Shows a ball's gain or loss of moves as a signed number over its creature, and on popping
 * applies the amount to the board and sends a text flying towards the reload button.
 */
#include "balls/ammo/change_ammo_ball_view.h"

#include "balls/ammo/change_ammo_text.h"
#include "balls/current_board.h"
#include "board/cannon/cannon_ammo.h"

#include <fmt/format.h>

void ChangeAmmoBallView::ConfigureTexture() {
    ShowCharacter().Configure(OrderBehindBall(), CellWidth(), Subtype());
    character->AnimateIdle();
    // The format always writes the sign, so 2 reads "+2" and -2 reads "-2". One order above the
    // creature keeps the number in front of it.
    amountText->SetText(fmt::format("{:+}", Stats().AmmoChangeAmount())).SetSortingOrder(OrderBehindBall() + 1);
}

void ChangeAmmoBallView::ConfigureBallSortingOrder(int order, bool isUILayer) {
    CharacterBallView::ConfigureBallSortingOrder(order, isUILayer);
    amountText->SetSortingOrder(order + 1);
}

void ChangeAmmoBallView::Pop(int score, DamageType damageType, Action onFinishPopping) {
    BaseBallView::Pop(score, damageType, std::move(onFinishPopping));
    const int amount = Stats().AmmoChangeAmount();
    CurrentBoard().ChangeAmmoWithAnimation(amount);
    // The text gets an empty callback, since the caller's has already been moved into the base
    // class's Pop.
    SpawnAmmoChangeText(amount, GetNode().Position(), ChangeAmmoText::kSortingOrder, {});
}

void ChangeAmmoBallView::SpawnAmmoChangeText(int amount, Vec2 position, int sortingOrder, Action onComplete) {
    ChangeAmmoText::Spawn(amount, position, CurrentBoard().Ammo()->reloadButtonTransform->Position(), sortingOrder,
                          std::move(onComplete));
}
