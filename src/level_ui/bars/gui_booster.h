// One button of the booster bar. It keeps nothing but whether it may be pressed.
#pragma once

#include "board/boosters/booster_inventory.h"
#include "core/base_behaviour.h"

class GUIBooster : public BaseBehaviour {
public:
    static GUIBooster& Build(Node& parent, BoosterIndexEnum slot, Vec2 at);

    void Configure(Sprite sprite, int boosterAmount, BoosterState state, bool isLocked, bool unlimitedState);
    void Enable();
    void Disable();
    void ShowHighlightEffect();
    void HideEffect();
    void OnButtonPressed();

    Ref<Image> boosterImage;
    Ref<Text> boosterAmountText;
    Ref<Node> boosterAmountContainer;
    Signal<> onPressed;
    Ref<ParticleSystem> highlightEffect;
    bool canPress = true;

private:
    void ShowAmount(int boosterAmount, bool unlimitedState);
};
