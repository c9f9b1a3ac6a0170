// The piggy bank's popups on the map: what it holds, and the news that it has opened.
#pragma once

#include "ui/screens/gui_base_popup.h"

class GUIPiggyBankPopup : public GUIBasePopup {
public:
    static GUIPiggyBankPopup& Build(Node& parent);
    // Configures the popup and queues it.
    static void Open();

    void Configure();
    void Buy();
    void HandlePurchases(bool taken, const std::string& productId);
    void Close() { HidePopup(); }

    void OnShow() override;

    Ref<Text> messageText;
    Ref<Text> priceText;
    Ref<Text> progressText;
    Ref<Image> progressImage;
    Ref<Button> buyButton;

private:
    Ref<Skeleton> m_pig;
};

class GUIPiggyBankAnnouncement : public GUIBasePopup {
public:
    static GUIPiggyBankAnnouncement& Build(Node& parent);

    // The bank's own popup follows.
    void OnShow() override;
    void Close() { HidePopup(); }
};
