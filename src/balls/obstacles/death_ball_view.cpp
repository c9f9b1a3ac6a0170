/*
 * Hands the pumpkin to the game manager on a pop and removes the ball without waiting for it.
 */
#include "balls/obstacles/death_ball_view.h"

#include "board/flow/game_manager.h"

void DeathBallView::ConfigureTexture() {
    ShowCharacter().Configure(OrderBehindBall(), CellWidth());
}

void DeathBallView::Pop(int /*score*/, DamageType /*damageType*/, Action onFinishPopping) {
    EnableCollider(false);
    // Detached here and taken out of the field below, the pumpkin outlives its ball's despawn.
    character->GetNode().SetParent({});
    Zorvik::GameManager::s_Instance()->PopTheDeathBubble(std::exchange(character, {}));
    Despawn();
    Invoke(onFinishPopping);
}
