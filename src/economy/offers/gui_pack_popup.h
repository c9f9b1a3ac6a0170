// What the popups that offer one pack have in common: a picture, the contents, and taking them.
#pragma once

#include "economy/packs/iap_pack_configures.h"
#include "economy/widgets/pack_rows.h"
#include "ui/screens/gui_base_popup.h"

class GUIPackPopup : public GUIBasePopup {
public:
    void Buy();
    void Close() { HidePopup(); }
    virtual void LogEvent() const = 0;

    void OnAnimationOutEnd() override;

    Ref<Text> titleText;
    Ref<Text> bannerText;
    Ref<Text> descriptionText;
    Ref<Text> priceText;
    Ref<Image> frameImage;

protected:
    // Returns the column of the popup's sections, which ends with the buy button.
    Node& AddLayout(const Kit::PopupFrame& frame);
    void ShowPack(const IAPPack_Data& itemData, Action onClosed);
    void LogPurchase(const std::string& type, const std::string& screen) const;
    // After the contents are granted.
    virtual void OnTaken() {}

    IAPPack_Data m_itemData;

private:
    PackRows m_rows;
    Action m_onAnimationOutEnd;
};
