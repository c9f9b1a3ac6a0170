// The out-of-moves offer while a win streak is at stake.
#pragma once

#include "events/event_prefs_attribute.h"
#include "level_ui/offers/continue_popup.h"

class GUI3BoostersGroup;

class GUIOOMWithStreakPopup : public ContinuePopup<GUIBasePopup> {
public:
    static GUIOOMWithStreakPopup& Build(Node& parent);

    void Configure(EventInstance eventAtt, Callback onBuyingSuccess);

    void BuyMovesWithGold();
    void WatchAds();

    Ref<Text> messageText;
    Ref<Text> buyMovesDesText;
    Ref<Text> coinText;
    Ref<Text> winCountInBoosterGroupText;
    Ref<GUI3BoostersGroup> boosterGroupController;
    Ref<Node> bottomLayout;
    Ref<Node> adsButtonLayout;
    Ref<Text> adsMovesAmount;

private:
    bool UpdateGUI() override;

    EventInstance m_EventAtt;
    OOMTurnConfig m_TurnConfigure;
    // Every showing moves on to the next offer, bought or not.
    int m_ShownTime = 0;
};
