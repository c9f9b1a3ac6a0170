/*
 * Runs the coin shop from the list of items to the granted rewards. Configure deals cards from the
 * pools into m_dealItems and folds the list; the order of that vector decides which cards the fold
 * hides. A tap travels from the card's onBuying to HandleOnBuying, which keeps the card and a copy
 * of its item, then through InAppManager to HandlePurchases and HandleBuyingSuccess. The item's
 * type, set while its card is made, picks the branch there. m_state keeps the fold button from
 * starting a second routine while one runs.
 */
#include "economy/shop/gui_shop_popup.h"

#include "analytics/analytics_helper.h"
#include "core/audio/sound_manager.h"
#include "core/const.h"
#include "core/logger.h"
#include "core/persistence/player_pref_utils.h"
#include "core/remote_config/remote_config_manager.h"
#include "core/utils.h"
#include "economy/money_tree/money_tree_configures.h"
#include "economy/packs/iap_pack_configures.h"
#include "economy/packs/in_app_manager.h"
#include "economy/packs/pack_contents.h"
#include "economy/packs/purchase_report.h"
#include "economy/piggy_bank/gui_piggy_bank_breaking.h"
#include "economy/rewards/rewards.h"
#include "economy/savings_notices.h"
#include "economy/shop/purchased_coin_gui.h"
#include "engine/text/text.h"
#include "engine/ui/scroll_view.h"
#include "events/event_remote_configures.h"
#include "ui/global/global_ui_manager.h"
#include "ui/kit/buttons.h"

#include <ranges>

using Zorvik::Analytics::AnalyticsHelper;
using Card = GUIShopPopup_DealItem;
using Item = IAPShopConfigures_ItemData;

namespace {

constexpr float kSecondsBetweenCards = 0.1f;
constexpr float kScrollBackSeconds = 0.5f;

const std::vector<Item>& ShopItems() {
    return RemoteConfigManager::Instance().ShopConfigures().configures;
}

int FirstAmount(const Item& item) {
    return item.rewardItems.empty() ? 0 : item.rewardItems.front().amount;
}

// The largest amounts among the bundles, or among the other items, share the icons out; any other gets the first.
Sprite IconByRank(const Item& item, const std::vector<Sprite>& icons, bool amongBundles) {
    std::vector<int> amounts;
    for (const Item& other : ShopItems())
        if ((other.rewardItems.size() > 1) == amongBundles)
            amounts.push_back(FirstAmount(other));
    std::ranges::sort(amounts);
    // Only the top amounts keep a rank. With three icons and the amounts 100, 500, 1000 and 2000,
    // the 100 is dropped, so 500, 1000 and 2000 get icons 0, 1 and 2, and 100 falls back to icon
    // 0.
    if (amounts.size() > icons.size())
        amounts.erase(amounts.begin(), amounts.end() - std::ssize(icons));

    // Equal amounts share the place of the first: in 500, 500, 1000 both 500s get icon 0 and 1000
    // gets icon 2.
    const auto rank = std::ranges::find(amounts, FirstAmount(item));
    return rank == amounts.end() ? icons.front() : icons[rank - amounts.begin()];
}

} // namespace

void GUIShopPopup::Open(Action onCompleteBuying) {
    const Ref<ScreenManager> manager = GlobalUIManager::Instance().PopupManager();
    if (!manager)
        return;
    // Configured before it is added, since OnShow doesn't build the list.
    manager->GetScreenByName<GUIShopPopup>(Const::POPUP_IAP_SHOP).Configure(std::move(onCompleteBuying));
    manager->AddPopup(Const::POPUP_IAP_SHOP, PopupAction::FORCE);
}

void GUIShopPopup::Configure(Action onCompleteBuying) {
    m_onCompleteBuying = std::move(onCompleteBuying);
    ShowGold();
    // Building comes before folding, because ShowCollapsed hides cards by their place in
    // m_dealItems, which is refilled here.
    BuildCards();
    ShowCollapsed();
}

void GUIShopPopup::OnShow() {
    GUIBasePopup::OnShow();
    // Another popup may have interrupted the shop, and with that its unfolding.
    if (m_state == State::ANIMATING)
        ShowCollapsed();
}

void GUIShopPopup::OnAnimationOutEnd() {
    GUIBasePopup::OnAnimationOutEnd();
    Invoke(m_onCompleteBuying);
}

void GUIShopPopup::Close() {
    HidePopup();
    // Taps made while the shop is closing no longer reach HandleOnBuying. Enlist connects the
    // cards again at the next Configure.
    for (const Ref<Card>& card : m_dealItems)
        card->RemoveDelegates();
}

void GUIShopPopup::ShowGold() {
    totalGoldAmount->SetText(std::to_string(Rewards::Coins()));
}

// The cards.

void GUIShopPopup::BuildCards() {
    for (CardPool* pool : {&m_normalDealItems, &m_bundleDealItems, &m_specialBundleDealItems, &m_piggyBankDealItems,
                           &m_moneyTreeDealItems}) {
        // The cards stay in their pool, switched off, and NextCard hands them out again from the
        // first.
        pool->used = 0;
        for (const Ref<Card>& card : pool->cards)
            card->GetNode().SetActive(false);
    }
    m_dealItems.clear();
    m_currentSortingOrder = m_highestSortingOrder;

    // A copy, because the last item may be dropped below and the remote configuration has to keep
    // it.
    std::vector<Item> items = ShopItems();
    // The last item welcomes a player who has bought nothing yet.
    const bool hasBought = PlayerPrefUtils::GetCounter(PlayerPrefConsts::SAVE_TOTAL_PURCHASES_COST) > 0;
    if (hasBought && !items.empty())
        items.pop_back();
    m_welcomeCard = nullptr;
    for (const Item& item : items) {
        if (const Ref<Card> card = MakeCard(item)) {
            // The place is counted from the cards already listed, so a skipped item leaves no gap.
            // The first card gets index 1, right after the spacer.
            Enlist(*card, static_cast<int>(m_dealItems.size()) + 1);
            card->ConfigureBannerTag();
            // Remains null when the last item got no card, and for a player who has already bought
            // something. HandleBuyingSuccess uses it to take the card away after its sale.
            if (!hasBought && &item == &items.back())
                m_welcomeCard = card;
        }
    }
    BuildRemoveAdsCard();
}

// Takes the item by value because its type is overwritten for the two special cards. That type
// travels with the card's data into the purchase, where HandleBuyingSuccess branches on it and
// casts the card to the matching class.
Ref<Card> GUIShopPopup::MakeCard(Item item) {
    RemoteConfigManager& remote = RemoteConfigManager::Instance();
    if (item.ContainReward(RewardId::PIGGY_BANK)) {
        if (!remote.EventConfigures().GetPiggyBankEvent())
            return {};
        item.type = RewardId::PIGGY_BANK;
        GUIShopPopup_PiggyItem& card = GetPiggyBankDealItem();
        card.Configure(item);
        return card;
    }
    if (item.ContainReward(RewardId::MONEY_TREE)) {
        const MoneyTreeConfigures& tree = remote.MoneyTree();
        // A tree that exists but has no renewal pack gets no card. Without a current tree the card
        // is still made, and its own Configure decides whether it can be bought.
        if (!remote.EventConfigures().GetMoneyTreeEvent() || (tree.currentData && !tree.RenewalPack()))
            return {};
        item.type = RewardId::MONEY_TREE;
        GUIShopPopup_MoneyTreeItem& card = GetMoneyTreeDealItem();
        card.Configure(item);
        return card;
    }
    // One reward or none makes a normal card. Two or more make a bundle, and a banner turns that
    // into a special bundle.
    Card& card = item.rewardItems.size() <= 1 ? GetNormalDealItem()
                 : item.banner.empty()        ? GetBundleDealItem()
                                              : GetSpecialBundleDealItem();
    card.Configure(item, IconByRank(item, goldIcons, false), IconByRank(item, coinPackIcons, true));
    return card;
}

void GUIShopPopup::BuildRemoveAdsCard() {
    // This card belongs to no pool, so BuildCards hasn't switched it off. Doing it first keeps it
    // hidden on both early returns.
    removeAdsItem->GetNode().SetActive(false);
    if (PlayerPrefUtils::GetBool(PlayerPrefConsts::PLAYER_REMOVED_ADS))
        return;
    Logger::d("Not Remove Ads yet");
    const IAPPack_Data* pack = RemoteConfigManager::Instance().IAPPacks().GetRemoveAdsPack();
    if (!pack)
        return;

    // An item made up from the pack, so that this card is bought and granted on the same path as
    // the others. The type keeps its picture visible and names the purchase in the report; the
    // NO_ADS reward is what the player receives.
    Item item;
    item.type = Card::kRemoveAdsType;
    item.productId = pack->productId;
    item.title = "Remove Ads";
    item.description = "Get all ads removed and supporting us!";
    item.rewardItems = {{RewardId::NO_ADS, 1}};
    removeAdsItem->Configure(item, removeAdsIcon, {});
    // Just before the button, which is the last child. Unused pool cards count as children too:
    // with 8 children the button has index 7 and this card gets 6.
    Enlist(*removeAdsItem, container->ChildCount() - 2);
}

void GUIShopPopup::Enlist(Card& card, int position) {
    card.GetNode().SetActive(true).SetSiblingIndex(position);
    // A card that is used again may still be connected from an earlier build, and one tap would
    // then start two purchases.
    card.RemoveDelegates();
    card.onBuying.Connect(this, &GUIShopPopup::HandleOnBuying);
    // Counts down, so each card has a higher order than the ones listed after it.
    card.ConfigureSortingOrder(m_currentSortingOrder--);
    m_dealItems.emplace_back(card);
}

Card& GUIShopPopup::NextCard(CardPool& pool) {
    // Builds a card only when those of earlier builds are used up. A card used again holds its old
    // data until Configure is called on it.
    if (pool.used == pool.cards.size()) {
        const Engine::BuildScope wiredBeforeAwake;
        pool.cards.emplace_back(pool.build(*container))->GetNode().SetTag(pool.tag);
    }
    return *pool.cards[pool.used++];
}

GUIShopPopup_PiggyItem& GUIShopPopup::GetPiggyBankDealItem() {
    // The cast holds because this pool creates its cards with GUIShopPopup_PiggyItem::Build alone.
    return static_cast<GUIShopPopup_PiggyItem&>(NextCard(m_piggyBankDealItems));
}

GUIShopPopup_MoneyTreeItem& GUIShopPopup::GetMoneyTreeDealItem() {
    return static_cast<GUIShopPopup_MoneyTreeItem&>(NextCard(m_moneyTreeDealItems));
}

// More and fewer.

void GUIShopPopup::ShowCollapsed() {
    // A routine still unfolding or folding would go on changing the cards and the state after this
    // reset.
    StopAllRoutines();
    SetState(State::COLLAPSED);
    ShowSeeMore(true);
    m_scroll->SetNormalizedPosition(0);
    // With 3 visible deals and 5 cards, the cards at indices 3 and 4 are hidden. With 3 cards or
    // fewer, drop leaves nothing to hide.
    for (const Ref<Card>& card : m_dealItems | std::views::drop(m_visibleDealCount))
        card->Hide();
}

// The button that unfolds the list waits while it unfolds or folds.
void GUIShopPopup::SetState(State state) {
    m_state = state;
    Kit::SetReady(*m_seeMoreButton, state != State::ANIMATING);
}

void GUIShopPopup::ShowSeeMore(bool more) {
    seeMoreLessText->SetText(more ? "See More" : "See Less");
    arrowsGroup->SetLocalScale({1, more ? 1 : -1});
}

void GUIShopPopup::OnPressedSeeMoreLess() {
    if (m_state == State::ANIMATING)
        return;
    // The label names what the next press will do, so it switches before the routine starts and
    // while m_state still holds the old position.
    ShowSeeMore(m_state == State::EXPANDED);
    if (m_state == State::EXPANDED)
        Collapse();
    else
        Expand();
}

void GUIShopPopup::Expand() {
    StartRoutine(DoExpand());
}

void GUIShopPopup::Collapse() {
    StartRoutine(DoCollapse());
}

Routine GUIShopPopup::DoExpand() {
    SetState(State::ANIMATING);
    for (int i = m_visibleDealCount; i < std::ssize(m_dealItems); ++i) {
        // A welcome or remove-ads card that was switched off after its sale is still listed.
        // Skipping it avoids a pause with nothing appearing.
        if (m_dealItems[i]->GetNode().IsActiveSelf()) {
            m_dealItems[i]->AnimateShow();
            co_await Seconds{kSecondsBetweenCards};
        }
    }
    SetState(State::EXPANDED);
}

Routine GUIShopPopup::DoCollapse() {
    SetState(State::ANIMATING);
    Tween::AnchoredMoveY(container, 0, kScrollBackSeconds);
    // Folds from the bottom up, one card per frame: with 5 cards and 3 visible, index 4 goes
    // first, then 3. The list scrolls back meanwhile.
    for (auto i = std::ssize(m_dealItems) - 1; i >= m_visibleDealCount; --i) {
        m_dealItems[i]->AnimateHide();
        co_await NextFrame{};
    }
    SetState(State::COLLAPSED);
}

// Taking a card.

void GUIShopPopup::HandleOnBuying(const Item& itemData, Ref<Card> guiItem) {
    Logger::d("Purchase: {}", itemData.productId);
    // The answer comes back later with only a product id, so the card and a copy of its item are
    // kept for it.
    m_lastSelectedDealItem = guiItem;
    m_purchasingData = itemData;
    InAppManager::Instance().Purchase(itemData.productId, this, std::bind_front(&GUIShopPopup::HandlePurchases, this));
}

// The service calls from the dispatcher's queue. Granting at once leaves no frame in which a second tap could land.
void GUIShopPopup::HandlePurchases(bool succeed, const std::string& id) {
    // A failed purchase, or an answer for a product other than the last one tapped, changes
    // nothing here.
    if (succeed && id == m_purchasingData.productId)
        HandleBuyingSuccess(m_purchasingData);
}

void GUIShopPopup::HandleBuyingSuccess(const Item& coinItem) {
    // Read before anything is granted, so that the comparison below can tell whether this purchase
    // brought coins.
    const int coinsBefore = Rewards::Coins();
    LogEventCoin(coinItem);
    if (coinItem.type == RewardId::PIGGY_BANK) {
        GUIPiggyBankBreaking::Open(PopupAction::FORCE_WITHOUT_CLOSE_PREV_POPUP);
        m_lastSelectedDealItem.As<GUIShopPopup_PiggyItem>()->Configure(coinItem);
    } else if (coinItem.type == RewardId::MONEY_TREE) {
        // Renewed first, or the card would offer it once more.
        RemoteConfigManager::Instance().MoneyTree().RenewTree();
        m_lastSelectedDealItem.As<GUIShopPopup_MoneyTreeItem>()->Configure(coinItem);
        SavingsNotices::Get().onMoneyTreeChanged();
    } else {
        // Granted before the check below, which reads the flag that a remove-ads purchase sets.
        Zorvik::Utils::HandleRewards(PackContents(coinItem).All());
        // These two are to be had only once.
        if (PlayerPrefUtils::GetBool(PlayerPrefConsts::PLAYER_REMOVED_ADS))
            removeAdsItem->GetNode().SetActive(false);
        if (m_welcomeCard && m_welcomeCard == m_lastSelectedDealItem)
            m_welcomeCard->GetNode().SetActive(false);
        screenManager->GetScreenByName<PurchasedCoin_GUI>(Const::POPUP_PURCHASED_COIN)
            .Configure(PurchasedCoin_GUI::PurchasedState::SUCCEED, coinItem, {});
        screenManager->AddPopup(Const::POPUP_PURCHASED_COIN, PopupAction::FORCE_WITHOUT_CLOSE_PREV_POPUP);
    }
    ShowGold();
    // In a level its counter is the only one; on the map the map's rises in the same frame, and they clink once.
    if (Rewards::Coins() > coinsBefore)
        SoundManager::Instance().PlayCoinsLanded();
    Invoke(m_onCompleteBuying);
}

void GUIShopPopup::LogEventCoin(const Item& coinItem) {
    const bool hasOwnType = coinItem.type == RewardId::PIGGY_BANK || coinItem.type == Card::kRemoveAdsType;
    PurchaseReport::Log(hasOwnType ? coinItem.type : "buy_coin", coinItem.productId, "iap_shop",
                        PackContents(coinItem).All());
}

void GUIShopPopup::LogEventSaleOff(const std::string& productId, const std::vector<EventRewardData>& rewards) {
    AnalyticsHelper::Send(Const::KEY_SALE_OFF,
                          {AnalyticsHelper::Level(),
                           {"product_id", productId},
                           {"number", PurchaseReport::JoinAmounts(rewards)},
                           AnalyticsHelper::Number("price", InAppManager::GetProductMoney(productId)),
                           {"items", PurchaseReport::JoinIds(rewards)}});
}
