// Offers the pack that ends banners and interstitials for good.
#pragma once

#include "economy/packs/iap_pack_configures.h"
#include "ui/screens/gui_base_popup.h"

#include <optional>

class Remove_AdsGUIPopup : public GUIBasePopup {
public:
    static Remove_AdsGUIPopup& Build(Node& parent);

    // Without this call it offers the usual pack.
    void Configure(const IAPPack_Data& packData) { m_IAPPackData = packData; }
    void OnClickRemoveAds();
    void OnClose() { HidePopup(); }

    void OnShow() override;

    Ref<Text> priceText;
    Ref<Text> messageText;

private:
    void LogEvent() const;

    std::optional<IAPPack_Data> m_IAPPackData;
};
