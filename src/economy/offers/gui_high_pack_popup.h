// Offers a pack inside a level, to a player who keeps running out of moves.
#pragma once

#include "economy/offers/gui_pack_popup.h"

class GUIHighPackPopup : public GUIPackPopup {
public:
    static GUIHighPackPopup& Build(Node& parent);

    // `nameType` is the name of the script that offers the pack.
    void Configure(const std::string& nameType, const IAPPack_Data& itemData, Action onClosed);
    void LogEvent() const override { LogPurchase(m_scriptNameType, "high_pack_popup"); }

private:
    std::string m_scriptNameType;
};
