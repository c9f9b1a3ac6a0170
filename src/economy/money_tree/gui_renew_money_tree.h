// The popups of a money tree that is new or locked: what it gives, and the pack that renews it.
#pragma once

#include "ui/screens/gui_base_popup.h"

class GUIMoneyTreeAnnouncementPopup : public GUIBasePopup {
public:
    static GUIMoneyTreeAnnouncementPopup& Build(Node& parent);

    void OnShow() override;
    void Close() { HidePopup(); }

    Ref<Text> descriptionText;
};

class GUIRenewMoneyTree : public GUIBasePopup {
public:
    static GUIRenewMoneyTree& Build(Node& parent);

    void Buy();
    void HandlePurchases(bool taken, const std::string& productId);
    void Close() { HidePopup(); }

    void OnShow() override;

    Ref<Text> titleText;
    Ref<Text> bannerText;
    Ref<Text> description;
    Ref<Text> priceText;

private:
    Ref<Button> m_buyButton;
};
