/*
 * Fills the shop's cards and reports their taps. The base Configure stores the item, then sets
 * price, title, rewards and bonus; the piggy bank and money tree cards take these from their own
 * current state instead, and show a "not ready" text when they have nothing to sell.
 * ConfigurePrice decides m_canBuy, which Buy checks before it passes the stored item to onBuying.
 * Optional parts, such as the reward container or the tag, are skipped where a card has none.
 */
#include "economy/shop/gui_shop_popup_deal_item.h"

#include "core/remote_config/remote_config_manager.h"
#include "economy/money_tree/money_tree_configures.h"
#include "economy/packs/iap_pack_configures.h"
#include "economy/packs/in_app_manager.h"
#include "economy/packs/pack_contents.h"
#include "economy/piggy_bank/piggy_bank_display.h"
#include "economy/shop/gui_shop_popup_item_scaler.h"
#include "economy/widgets/economy_kit.h"
#include "engine/ui/canvas.h"
#include "events/event_remote_configures.h"
#include "ui/widgets/gui_rewarded_item.h"

using Height = GUIShopPopup_ItemScaler::HeightConfigure;

void GUIShopPopup_DealItem::Configure(const IAPShopConfigures_ItemData& data, Sprite coinIcon, Sprite bundleIcon) {
    // Stored first, because the steps below read m_data, and ConfigurePrice names the button after
    // its product id.
    m_data = data;
    m_coinIcon = coinIcon;
    m_bundleIcon = bundleIcon;
    ConfigurePrice(m_data.productId, true);
    ConfigureTitle(m_data.title);
    if (descriptionText)
        descriptionText->SetText(m_data.description);
    ConfigureRewardItems();
    ConfigureBonusItems();
}

void GUIShopPopup_DealItem::ConfigureRewardItems() {
    const PackContents contents(m_data);
    const std::optional<int> coins = contents.Coins();
    // A remove-ads card keeps this slot even without coins, because m_coinIcon then holds its
    // picture; the amount stays blank.
    coinRewardItem->GetNode().SetActive(coins || m_data.type == kRemoveAdsType);
    coinRewardItem->Configure(m_coinIcon, coins ? std::to_string(*coins) : "");
    // Cards without a reward container end here, so their bundle image isn't set either.
    if (!rewardContainer)
        return;
    if (bundleImage && m_bundleIcon)
        bundleImage->SetSprite(m_bundleIcon).GetNode().SetSize(m_bundleIcon.Size());

    const std::vector<EventRewardData> boosters = contents.Boosters();
    const GUIRewardedItem::Items rows = GUIRewardedItem::ShowRewards(*rewardContainer, boosters);
    // Rows and boosters are matched by index, so both have to keep the same order.
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i]->text->SetText(std::to_string(boosters[i].amount));
}

void GUIShopPopup_DealItem::ConfigureBonusItems() {
    if (bonusContainer)
        GUIRewardedItem::ShowRewards(bonusContainer->SetActive(!m_data.bonusItems.empty()), PackContents(m_data).bonus);
}

void GUIShopPopup_DealItem::ConfigureSortingOrder(int sortingOrder) {
    canvasController->SetSortingOrder(sortingOrder);
}

void GUIShopPopup_DealItem::ConfigureBannerTag() {
    if (tagText)
        EconomyKit::ShowBanner(*tagText, m_data.banner);
}

void GUIShopPopup_DealItem::Buy() {
    if (m_canBuy)
        onBuying(m_data, this);
}

void GUIShopPopup_DealItem::Hide() {
    // Sets the folded height at once, while AnimateHide and AnimateShow scale towards theirs.
    // ConfigureTitle picks a height too, so the shop hides cards only after configuring them.
    scaler->ConfigureHeight(Height::HIDED);
}

void GUIShopPopup_DealItem::AnimateHide() {
    scaler->ScaleYTo(0);
}

void GUIShopPopup_DealItem::AnimateShow() {
    scaler->ScaleYTo(1);
}

void GUIShopPopup_DealItem::ChangeButtonMessage(const std::string& message) {
    priceText->SetText(message);
}

void GUIShopPopup_DealItem::ConfigurePrice(const std::string& productId, bool isAvailable) {
    const std::string price = InAppManager::GetProductPrice(productId);
    ChangeButtonMessage(price);
    // A product without a price can't be bought even when it is available. The flag guards Buy
    // itself, and the line below disables the button to match.
    m_canBuy = isAvailable && !price.empty();
    buyButton->SetInteractable(m_canBuy);
    buyButton->GetNode().SetName("buy_" + m_data.productId);
}

void GUIShopPopup_DealItem::ConfigureTitle(const std::string& title) {
    titleLayout->SetActive(!title.empty());
    titleText->SetText(title);
    scaler->ConfigureHeight(title.empty() ? Height::NORMAL : Height::WITH_HEADER);
}

void GUIShopPopup_DealItem::ShowNotReady() {
    descriptionText->SetText("I'm not ready yet!");
    // Passing false keeps the button disabled whatever price comes back.
    ConfigurePrice({}, false);
}

void GUIShopPopup_PiggyItem::Configure(const IAPShopConfigures_ItemData& data) {
    m_data = data;
    const PiggyBankConfigures& bank = RemoteConfigManager::Instance().PiggyBank();
    PiggyBankDisplay::ShowProgress(bank, *progressImage, *progressText);
    if (bank.IsOpen()) {
        // currentData is read only for an open bank. When the bank is open but empty, the price
        // still shows, but Content() > 0 fails and the button is disabled.
        ConfigurePrice(bank.currentData->productId, bank.Content() > 0);
        descriptionText->SetText(PiggyBankDisplay::Message(bank));
    } else {
        ShowNotReady();
    }
    ConfigureTitle(m_data.title);
}

void GUIShopPopup_MoneyTreeItem::Configure(const IAPShopConfigures_ItemData& data) {
    m_data = data;
    RemoteConfigManager& remote = RemoteConfigManager::Instance();
    const MoneyTreeConfigures& tree = remote.MoneyTree();
    const IAPPack_Data* pack = tree.RenewalPack();
    if (!remote.EventConfigures().GetMoneyTreeEvent() || !pack) {
        ShowNotReady();
        // The pack may be null here, so the title comes from the shop item instead.
        ConfigureTitle(m_data.title);
        return;
    }
    // Can be bought only while the tree is LOCKED; in any other state the price shows on a
    // disabled button.
    ConfigurePrice(tree.currentData->productId, tree.GetState() == MoneyTree_State::LOCKED);
    descriptionText->SetText(pack->description);
    tagText->SetText(pack->banner);
    ConfigureTitle(pack->title);
}
