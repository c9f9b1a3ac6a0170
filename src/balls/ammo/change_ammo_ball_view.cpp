#include "balls/ammo/change_ammo_ball_view.h"

#include "balls/ammo/change_ammo_text.h"
#include "balls/current_board.h"
#include "board/cannon/cannon_ammo.h"
#include "board/view/board_spawner.h"
#include "level_ui/feedback/floating_score_color_configures.h"

namespace {

constexpr Vec2 kAboveReloadButton{0, 1};

} // namespace

void ChangeAmmoBallView::ConfigureTexture() {
    ShowCharacter().Configure(OrderBehindBall(), CellWidth(), Subtype());
    character->AnimateIdle();
}

void ChangeAmmoBallView::Pop(int score, DamageType damageType, Action onFinishPopping) {
    BaseBallView::Pop(score, damageType, std::move(onFinishPopping));
    const int amount = Stats().AmmoChangeAmount();
    CurrentBoard().ChangeAmmoWithAnimation(amount);
    SpawnAmmoChangeText(amount, GetNode().Position(), ChangeAmmoText::kSortingOrder, {});
}

void ChangeAmmoBallView::SpawnAmmoChangeText(int amount, Vec2 position, int sortingOrder, Action onComplete) {
    const auto& color = FloatingScoreColorConfigures::Shipped().GetColorByName(amount < 0 ? "red" : "white");
    const Vec2 target = CurrentBoard().Ammo()->reloadButtonTransform->Position() + kAboveReloadButton;
    Node& text = BoardSpawner::Instance().SpawnOutsidePool(PrefabManager::ChangeAmmoText, position);
    text.Get<ChangeAmmoText>()->Show(amount, color.colorMaterial, target, sortingOrder, std::move(onComplete));
}
