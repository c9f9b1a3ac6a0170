// A death bubble was popped: sells a second life.
#pragma once

#include "level_ui/offers/continue_popup.h"

class PingPongButton;

class GUIDeathBubblePopup : public ContinuePopup<GUIBasePopup> {
public:
    static GUIDeathBubblePopup& Build(Node& parent);

    // `shownTime` counts the lives already bought in this level.
    void Configure(int shownTime, std::function<void(bool bought)> onBuyingSuccess);

    void BuyLifeWithGold();
    void WatchAds();

    Ref<Text> buyCoinText;
    Ref<PingPongButton> adsButton;
    Ref<PingPongButton> coinButton;

private:
    bool UpdateGUI() override;
    void ResumeGame() { ContinueWithBonusMoves(0); }

    OOMTurnConfig m_outOfMoveTurnConfigure;
    int m_ShownTime = 0;
};
