// Sells the bag of extra balls during a level. The player's very first bag is free, and a tutorial presses the button.
#pragma once

#include "core/remote_config/records/more_moves_configures.h"
#include "level_ui/offers/continue_popup.h"

class GUIBuyMovesPopup : public ContinuePopup<GUIBasePopup> {
public:
    static GUIBuyMovesPopup& Build(Node& parent);

    // `usedTime` counts the bags already bought in this level.
    void Configure(int usedTime, Callback onBuyingSuccess);
    void OnAnimationInEnd() override;
    void OnHide() override;

    void BuyMovesWithGold();
    static void LogEvent(int bonusMoves, int goldPrice);

    Ref<Node> buyButton;
    Ref<Text> descriptionText;
    Ref<Text> ballAmountText;
    Ref<Text> priceText;

private:
    bool UpdateGUI() override;
    void ShowTutorial();

    MoreMovesConfig m_TurnConfigure;
    bool m_HasShownMoreMovesBefore = false;
    int m_UsedTime = 0;
};
