// Over the win popup: the piggy bank swallows the coins for each star of the level.
#pragma once

#include "core/base_behaviour.h"

class GUIPiggyBankCollectCoin : public BaseBehaviour {
public:
    enum class State { ANIMATING, IDLE, COMPLETED };

    // It covers its parent, and starts hidden.
    static GUIPiggyBankCollectCoin& Build(Node& parent);

    // Fills the bank and saves: call it once for a win.
    void Configure(int collectedStarAmount);
    // Only shows the filling, so it may run again.
    void Animate();
    State AnimationState() const { return m_state; }

    Ref<Image> backgroundImage;
    Ref<Skeleton> piggyBankAnimation;
    Ref<Text> plusCoinText;
    Ref<Node> collectedCoinTrans;
    Ref<Text> collectedCoinText;
    std::string appearAnimation = "appear";
    std::string disappearAnimation = "disappear";
    std::string idleAnimation = "idle";
    std::string gotCoinAnimation = "got_coin";
    std::string gotCoinFullAnimation = "got_coin_full";

private:
    void PrepareView();
    Routine DoAnimate();
    void ShowCoinsOfStar(int coins, bool fits);

    State m_state = State::IDLE;
    int m_collectedStarAmount = 0;
    int m_oldProgressCoin = 0;
};
