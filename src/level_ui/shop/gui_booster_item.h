// One row of the booster shop: a pack and the button that buys it.
#pragma once

#include "core/base_behaviour.h"
#include "level_ui/shop/booster_item.h"

class GUIBoosterItem : public BaseBehaviour {
public:
    static GUIBoosterItem& Build(Node& parent, int index);

    void Configure(BoosterItem boosterItem);
    void Buy();

    Ref<Image> boosterIcon;
    Ref<Text> amountBoosterText;
    Ref<Text> coinAmountText;
    Ref<Button> buyButton;
    std::function<void(std::string id, int amount, int price)> onBuying;

private:
    BoosterItem m_boosterItem;
};
