// The coin shop: a list of deal cards, of which only the first show until the player asks for more.
#pragma once

#include "economy/shop/gui_shop_popup_deal_item.h"
#include "events/event_reward_data.h"
#include "ui/screens/gui_base_popup.h"

namespace Engine {
class ScrollView;
}

class GUIShopPopup : public GUIBasePopup {
public:
    enum class State { COLLAPSED, EXPANDED, ANIMATING };

    static GUIShopPopup& Build(Node& parent);
    // Configures the shop and has it interrupt the popup being shown.
    static void Open(Action onCompleteBuying);

    // Rebuilds the list, collapsed. The callback runs after each purchase and when the shop has closed.
    void Configure(Action onCompleteBuying);
    void OnPressedSeeMoreLess();
    void Expand();
    void Collapse();
    void Close();

    void HandleOnBuying(const IAPShopConfigures_ItemData& itemData, Ref<GUIShopPopup_DealItem> guiItem);
    void HandlePurchases(bool succeed, const std::string& id);
    void HandleBuyingSuccess(const IAPShopConfigures_ItemData& coinItem);
    static void LogEventCoin(const IAPShopConfigures_ItemData& coinItem);
    static void LogEventSaleOff(const std::string& productId, const std::vector<EventRewardData>& rewards);

    void OnShow() override;
    void OnAnimationOutEnd() override;

    GUIShopPopup_DealItem& GetNormalDealItem() { return NextCard(m_normalDealItems); }
    GUIShopPopup_DealItem& GetBundleDealItem() { return NextCard(m_bundleDealItems); }
    GUIShopPopup_DealItem& GetSpecialBundleDealItem() { return NextCard(m_specialBundleDealItems); }
    GUIShopPopup_PiggyItem& GetPiggyBankDealItem();
    GUIShopPopup_MoneyTreeItem& GetMoneyTreeDealItem();

    Ref<Text> totalGoldAmount;
    Ref<GUIShopPopup_DealItem> removeAdsItem;
    // A spacer, the cards, and last the button that shows more or fewer.
    Ref<Node> container;
    Ref<Text> seeMoreLessText;
    Ref<Node> arrowsGroup;
    Sprite removeAdsIcon;
    // From the smallest amount to the largest.
    std::vector<Sprite> goldIcons;
    std::vector<Sprite> coinPackIcons;

private:
    // The cards of one kind, which later builds use again.
    struct CardPool {
        const char* tag;
        GUIShopPopup_DealItem& (*build)(Node& list);
        std::vector<Ref<GUIShopPopup_DealItem>> cards{};
        std::size_t used = 0;
    };

    GUIShopPopup_DealItem& NextCard(CardPool& pool);
    void BuildCards();
    // Empty for an item that gets no card.
    Ref<GUIShopPopup_DealItem> MakeCard(IAPShopConfigures_ItemData item);
    void BuildRemoveAdsCard();
    void Enlist(GUIShopPopup_DealItem& card, int position);
    void ShowCollapsed();
    void SetState(State state);
    void ShowSeeMore(bool more);
    void ShowGold();
    Routine DoExpand();
    Routine DoCollapse();

    Ref<Engine::ScrollView> m_scroll;
    Ref<Button> m_seeMoreButton;
    int m_highestSortingOrder = 0;
    int m_visibleDealCount = 0;
    int m_currentSortingOrder = 0;
    State m_state = State::COLLAPSED;

    CardPool m_normalDealItems{"Normal Shop Deal Card", GUIShopPopup_DealItem::BuildNormal};
    CardPool m_bundleDealItems{"Bundle Shop Deal Card", GUIShopPopup_DealItem::BuildBundle};
    CardPool m_specialBundleDealItems{"Special Bundle Shop Deal Card", GUIShopPopup_DealItem::BuildSpecialBundle};
    CardPool m_piggyBankDealItems{"Piggy Bank Deal Card", GUIShopPopup_PiggyItem::Build};
    CardPool m_moneyTreeDealItems{"Money Tree Deal Card", GUIShopPopup_MoneyTreeItem::Build};
    // Those of this build, in their order.
    std::vector<Ref<GUIShopPopup_DealItem>> m_dealItems;

    Ref<GUIShopPopup_DealItem> m_welcomeCard;
    Ref<GUIShopPopup_DealItem> m_lastSelectedDealItem;
    IAPShopConfigures_ItemData m_purchasingData;
    Action m_onCompleteBuying;
};
