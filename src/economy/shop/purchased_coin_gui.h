// Shows what a card of the shop has granted, or that it could not be taken.
#pragma once

#include "economy/widgets/pack_rows.h"
#include "ui/screens/gui_base_popup.h"

struct IAPShopConfigures_ItemData;

class PurchasedCoin_GUI : public GUIBasePopup {
public:
    enum class PurchasedState { SUCCEED, FAILED };

    static PurchasedCoin_GUI& Build(Node& parent);
    static PurchasedCoin_GUI& BuildFailed(Node& parent);

    void Configure(PurchasedState state, const IAPShopConfigures_ItemData& itemData, Action onClosed);
    void Close() { HidePopup(); }

    void OnAnimationInEnd() override;
    void OnAnimationOutEnd() override;

private:
    PackRows m_rows;
    // Stands in for the coins of an item that has none.
    Ref<Image> m_prizeImage;
    Ref<ParticleSystem> m_coinBurst;
    PurchasedState m_state = PurchasedState::FAILED;
    Action m_onAnimationOutEnd;
};
