/*
 * Plays the tree's clips: a looping idle, or a collect routine that ends in the bare idle and then
 * calls back.
 */
#include "economy/money_tree/gui_money_tree_animation.h"

#include "engine/skeleton/skeleton.h"

void GUIMoneyTreeAnimation::AnimateIdle(bool withCoins) {
    // A collect routine still running would otherwise replace this idle with its own later clips.
    StopAllRoutines();
    characterAnimation->Play(withCoins ? idleWithCoin : idleWithoutCoin, true);
}

void GUIMoneyTreeAnimation::AnimateCollect(Action onComplete) {
    StartRoutine(DoCollect(std::move(onComplete)));
}

Routine GUIMoneyTreeAnimation::DoCollect(Action onComplete) {
    co_await Seconds{characterAnimation->Play(collectAnimation)};
    co_await Seconds{characterAnimation->Play(sleepAnimation)};
    characterAnimation->Play(idleWithoutCoin, true);
    Invoke(onComplete);
}
