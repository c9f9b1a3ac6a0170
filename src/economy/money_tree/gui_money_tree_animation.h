// The money tree's figure: laden, shaken, and asleep until tomorrow.
#pragma once

#include "core/base_behaviour.h"

class GUIMoneyTreeAnimation : public BaseBehaviour {
public:
    explicit GUIMoneyTreeAnimation(Ref<Skeleton> tree) : characterAnimation(tree) {}

    void AnimateIdle(bool withCoins);
    // onComplete runs after the collect and sleep clips, and is dropped if AnimateIdle stops the
    // routine first.
    void AnimateCollect(Action onComplete);

    Ref<Skeleton> characterAnimation;
    // These names go to Skeleton::Play unchanged, so they must match the figure's clips.
    std::string idleWithCoin = "popup";
    std::string idleWithoutCoin = "bare";
    std::string sleepAnimation = "sleep";
    std::string collectAnimation = "collect";

private:
    Routine DoCollect(Action onComplete);
};
