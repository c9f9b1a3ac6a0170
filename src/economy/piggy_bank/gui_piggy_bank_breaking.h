// Pays the piggy bank out, and lets the player smash it for the show.
#pragma once

#include "ui/screens/gui_base_popup.h"
#include "ui/screens/screen_manager.h"

class GUIPiggyBankBreaking : public GUIBasePopup {
public:
    static GUIPiggyBankBreaking& Build(Node& parent);
    // Pays out and queues the popup, if there is a bank.
    static void Open(PopupAction action);

    // The coins are paid here, before anything is shown. Without a bank it closes the current popup and answers false.
    bool Configure(Action onClosed);
    void Collect();

    void OnShow() override;
    void OnAnimationOutEnd() override;

    Ref<Text> messageText;
    Ref<Text> collectedCoinText;
    Ref<Button> openButton;
    Ref<Skeleton> characterAnimation;
    Ref<Node> animationTransform;
    std::string idleAnimation = "idle";
    std::string breakAnimation = "break";

private:
    Routine DoAppear();
    Routine DoCollect();

    Ref<ParticleSystem> m_coinBurst;
    int m_collectedCoin = 0;
    Action m_onAnimationOutEnd;
};
