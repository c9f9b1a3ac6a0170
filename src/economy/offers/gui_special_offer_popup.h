// Offers the pack of a script on the map, with a countdown while the script is timed.
#pragma once

#include "economy/offers/gui_pack_popup.h"
#include "economy/offers/iap_script.h"

class EventCountdown;

class GUISpecialOfferPopup : public GUIPackPopup {
public:
    static GUISpecialOfferPopup& Build(Node& parent);
    // Configures the popup with the script's pack and queues it. A script without a pack opens nothing.
    static void Open(const IAPScript& script);

    void Configure(const IAPScript& script, const IAPPack_Data& itemData, Action onClosed);
    void LogEvent() const override { LogPurchase(m_script.name, "special_offer_popup"); }

    void OnShow() override;

    Ref<EventCountdown> timeGroup;

private:
    void OnTaken() override;

    IAPScript m_script;
};
