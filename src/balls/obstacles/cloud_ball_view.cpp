#include "balls/obstacles/cloud_ball_view.h"

#include "board/settings/board_constants.h"

namespace {

constexpr int kScoreOrder = 240;

} // namespace

void CloudBallView::ConfigureTexture() {
    ShowCharacter().Configure(OrderBehindBall(), CellWidth());
}

void CloudBallView::ConfigureBallInBoard() {
    ConfigureBallSortingOrder(LayerOrderContants::CLOUD_BALL_IN_BOARD, false);
}

void CloudBallView::Pop(int score, DamageType /*damageType*/, Action onFinishPopping) {
    // The cloud may still be parting when the next shot comes, which must pass through it.
    EnableCollider(false);
    AnimatePart([this, score, onFinishPopping] {
        Invoke(onFinishPopping);
        SpawnFloatingScore(score, GetNode().Position(), kScoreOrder);
        Despawn();
    });
}
