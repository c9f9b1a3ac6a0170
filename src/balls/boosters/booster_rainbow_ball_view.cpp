/*
 * Adds a background effect and a sound ahead of the base pop, which receives the score, damage
 * type and finish callback unchanged.
 */
#include "balls/boosters/booster_rainbow_ball_view.h"

#include "board/view/board_spawner.h"
#include "core/audio/sound_manager.h"

void BoosterRainbowBallView::Pop(int score, DamageType damageType, Action onFinishPopping) {
    ShowRainbowEffect();
    SoundManager::Instance().PlayBoosterRainbow();
    BaseBallView::Pop(score, damageType, std::move(onFinishPopping));
}

void BoosterRainbowBallView::ShowRainbowEffect() {
    BoardSpawner::Instance().PlayEffect(PrefabManager::RainbowEffectInBackground, {});
}
