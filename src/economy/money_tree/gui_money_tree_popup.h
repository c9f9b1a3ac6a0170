// The money tree's harvest: shake it once a day, or see how long there is to wait.
#pragma once

#include "ui/screens/gui_base_popup.h"

class EventCountdown;
class GUIMoneyTreeAnimation;

class GUIMoneyTreePopup : public GUIBasePopup {
public:
    static GUIMoneyTreePopup& Build(Node& parent);

    void Shake();
    void Close() { HidePopup(); }

    void OnShow() override;

    Ref<Button> shakeButton;
    Ref<Text> descriptionText;
    Ref<EventCountdown> timeGroup;
    Ref<Text> dayText;
    Ref<Text> collectedCoinText;
    Ref<GUIMoneyTreeAnimation> characterAnimation;

private:
    void ConfigureTexts();
    void ConfigureAnimation();
    Routine DoShowHand();

    Ref<Node> m_hand;
    Ref<ParticleSystem> m_coinBurst;
};
