// The last ball is gone: shows what giving up would cost, and sells a few more.
#pragma once

#include "level_ui/offers/continue_popup.h"
#include "level_ui/quit/gui_warning_lost_progress_popup.h"

class GUIOutOfMovePopup : public ContinuePopup<GUIWarningLostProgressPopup> {
public:
    static GUIOutOfMovePopup& Build(Node& parent);

    // `shownTime` counts the offers already bought in this level.
    void Configure(int shownTime, Callback onBuyingSuccess);

    void BuyMovesWithGold();
    void WatchAds();

    Ref<Node> adsGroup;
    Ref<Text> amountTextInAds;
    Ref<Node> goldGroup;
    Ref<Text> amountTextInGold;
    Ref<Text> priceTextInGold;

private:
    bool UpdateGUI() override;

    OOMTurnConfig m_TurnConfigure;
    int m_ShownTime = 0;
};
