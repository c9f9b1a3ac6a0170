// One card of the coin shop, and its variants for the piggy bank and the money tree.
#pragma once

#include "core/base_behaviour.h"
#include "economy/packs/iap_shop_configures.h"
#include "engine/render/sprite.h"

class GUIRewardedItem;
class GUIShopPopup_ItemScaler;

class GUIShopPopup_DealItem : public BaseBehaviour {
public:
    using OnBuying = Signal<const IAPShopConfigures_ItemData&, Ref<GUIShopPopup_DealItem>>;

    static constexpr float kWidth = 600;
    // The `type` of the shop's own item.
    static constexpr char kRemoveAdsType[] = "remove_ad";

    static GUIShopPopup_DealItem& BuildNormal(Node& list);
    static GUIShopPopup_DealItem& BuildBundle(Node& list);
    static GUIShopPopup_DealItem& BuildSpecialBundle(Node& list);
    static GUIShopPopup_DealItem& BuildRemoveAds(Node& list);

    void Configure(const IAPShopConfigures_ItemData& data, Sprite coinIcon, Sprite bundleIcon);
    void ConfigureRewardItems();
    void ConfigureBonusItems();
    void ConfigureSortingOrder(int sortingOrder);
    void ConfigureBannerTag();

    void Buy();
    void Hide();
    void AnimateHide();
    void AnimateShow();
    void RemoveDelegates() { onBuying.Clear(); }
    void ChangeButtonMessage(const std::string& message);

    // A card has only those of the pieces that its kind shows.
    Ref<GUIShopPopup_ItemScaler> scaler;
    Ref<Canvas> canvasController;
    Ref<GUIRewardedItem> coinRewardItem;
    Ref<Image> bundleImage;
    Ref<Node> rewardContainer;
    Ref<Node> bonusContainer;
    Ref<Button> buyButton;
    Ref<Text> priceText;
    Ref<Text> tagText;
    Ref<Node> titleLayout;
    Ref<Text> titleText;
    Ref<Text> descriptionText;

    OnBuying onBuying;

protected:
    // The card can be taken if it is available and its product has a price.
    void ConfigurePrice(const std::string& productId, bool isAvailable);
    void ConfigureTitle(const std::string& title);
    void ShowNotReady();

    IAPShopConfigures_ItemData m_data;

private:
    Sprite m_coinIcon;
    Sprite m_bundleIcon;
    bool m_canBuy = false;
};

class GUIShopPopup_PiggyItem : public GUIShopPopup_DealItem {
public:
    static GUIShopPopup_DealItem& Build(Node& list);

    void Configure(const IAPShopConfigures_ItemData& data);

    Ref<Image> progressImage;
    Ref<Text> progressText;
};

class GUIShopPopup_MoneyTreeItem : public GUIShopPopup_DealItem {
public:
    static GUIShopPopup_DealItem& Build(Node& list);

    void Configure(const IAPShopConfigures_ItemData& data);
};
