/*
 * Builds the layout shared by popups that offer a single pack and carries a purchase from the buy
 * button to the granted rewards. AddLayout must run before ShowPack, which writes into the widgets
 * it creates. ShowPack keeps its own copy of the pack, and buying, granting and reporting all read
 * that copy. The callback given to ShowPack waits until the closing animation has ended.
 */
#include "economy/offers/gui_pack_popup.h"

#include "core/audio/sound_manager.h"
#include "core/utils.h"
#include "economy/packs/in_app_manager.h"
#include "economy/packs/pack_contents.h"
#include "economy/packs/purchase_report.h"
#include "economy/widgets/economy_kit.h"
#include "ui/kit/popup_column.h"
#include "ui/widgets/gui_rewarded_item.h"

Node& GUIPackPopup::AddLayout(const Kit::PopupFrame& frame) {
    titleText = frame.title;
    frame.close->onClick.Connect(this, &GUIPackPopup::Close);
    Node& column = Kit::PopupColumn(frame);

    frameImage = Kit::Picture(column, "economy/frame_boosters", {});
    bannerText = EconomyKit::Tag(frameImage->GetNode(), {-172, 112});
    bannerText->GetNode().Parent()->SetLocalRotation(6);
    descriptionText = Kit::Body(column, {}, {}, {496, 56}, 28);

    Node& contents = Kit::Row(Kit::Inset(column, {}, {504, 150}).GetNode(), {0, 2}, 8);
    m_rows.coinRewardItem = EconomyKit::CoinPile(contents, {}, 140);
    m_rows.AddSlots(contents, 104);

    Button& buy = Kit::PillButton(column, "buy", {}, {}, Kit::Tone::Green, {380, 116});
    buy.onClick.Connect(this, &GUIPackPopup::Buy);
    priceText = Kit::LabelOf(buy);
    return column;
}

void GUIPackPopup::ShowPack(const IAPPack_Data& itemData, Action onClosed) {
    m_itemData = itemData;
    m_onAnimationOutEnd = std::move(onClosed);

    m_rows.Show(PackContents(itemData), Sprite::Load("economy/gold_1"), "+");
    // A pack with any bonus entry hides the booster container. This comes after m_rows.Show, so it
    // has the last word.
    m_rows.boosterRewardContainer->SetActive(itemData.bonus.empty());
    titleText->SetText(itemData.title);
    EconomyKit::ShowBanner(*bannerText, itemData.banner);
    descriptionText->SetText(itemData.description);
}

void GUIPackPopup::Buy() {
    // The callback runs later, from the dispatcher's queue, and reads m_itemData as it stands
    // then. With the popup as taker, it is dropped if the popup is gone by that time.
    InAppManager::Instance().Purchase(m_itemData.productId, this, [this](bool taken, const std::string&) {
        if (!taken)
            return;
        Zorvik::Utils::HandleRewards(PackContents(m_itemData).All());
        SoundManager::Instance().PlayGotComboRewarded();
        // Subclasses settle their own state here, before the report and before the popup starts to
        // close.
        OnTaken();
        LogEvent();
        HidePopup();
    });
}

void GUIPackPopup::LogPurchase(const std::string& type, const std::string& screen) const {
    PurchaseReport::Log(type, m_itemData.productId, screen, PackContents(m_itemData).All());
}

void GUIPackPopup::OnAnimationOutEnd() {
    Invoke(m_onAnimationOutEnd);
    GUIBasePopup::OnAnimationOutEnd();
}
