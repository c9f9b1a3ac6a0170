/*
 * Draws the creature of a combo ball and hands its pop to the combo controller. The ball loses its
 * collider at once but despawns and reports the end only when the controller calls back.
 */
#include "balls/combo/combo_ball_view.h"

#include "balls/current_board.h"
#include "board/combo/combo_controller.h"

namespace {

constexpr int kMagicOrder = 60;
constexpr int kDarkOrder = 80;
constexpr int kNoColor = -1;

} // namespace

void ComboBallView::ConfigureTexture() {
    // A dark ball passes -1 for its colour, which selects the default skin.
    ShowCharacter().Configure(OrderBehindBall(), CellWidth(), IsMagic() ? Subtype() : kNoColor);
}

void ComboBallView::ConfigureBallInBoard() {
    ConfigureBallSortingOrder(IsMagic() ? kMagicOrder : kDarkOrder, false);
}

void ComboBallView::Pop(int /*score*/, DamageType /*damageType*/, Action onFinishPopping) {
    EnableCollider(false);
    CurrentBoard().GetComboController()->PopMagicBall(m_type, character, WhileAlive([this, onFinishPopping] {
                                                          Despawn();
                                                          Invoke(onFinishPopping);
                                                      }));
}
