/*
 * Builds the shop popup: a scrolling list with the remove-ads card and a foot button, and an
 * awning that covers the list's upper end. Three sorting orders layer it, with the shop lowest,
 * then the cards, then the awning. The icons are loaded here once and kept in lists on the popup.
 */
#include "economy/shop/gui_shop_popup.h"

#include "core/const.h"
#include "engine/ui/canvas.h"
#include "ui/kit/kit.h"
#include "ui/screens/scene_canvases.h"

#include <fmt/format.h>

namespace {

// Ranks count from 0, so the sprites run from gold_0 to gold_3 and from pack_0 to pack_3.
constexpr int kIconRanks = 4;
// The shop and its cards lie above the scene's popups and below the global ones, which open over it.
constexpr int kShopOrder = CanvasOrder::kPopups + 20;
// One below the awning; a card with a higher order would slide over it instead of under it.
constexpr int kFirstCardOrder = CanvasOrder::kGlobal - 2;
constexpr int kAwningOrder = CanvasOrder::kGlobal - 1;

} // namespace

GUIShopPopup& GUIShopPopup::Build(Node& parent) {
    auto [shop, frame] =
        Create<GUIShopPopup>(parent, Const::POPUP_IAP_SHOP, {.title = Kit::Term("shop_title"), .size = {668, 1100}});
    shop.GetNode().Add<Canvas>(Engine::SortingLayer::UI, kShopOrder);
    frame.close->onClick.Connect(&shop, &GUIShopPopup::Close);

    shop.m_scroll = Kit::ScrollList(frame.body, {0, -38}, {616, 972}, 0);
    shop.container = shop.m_scroll->Content();
    Kit::Group(*shop.container, "Spacer", {}, {GUIShopPopup_DealItem::kWidth, 50});
    shop.removeAdsItem = GUIShopPopup_DealItem::BuildRemoveAds(*shop.container);

    Node& foot = Kit::Group(*shop.container, "Foot", {}, {GUIShopPopup_DealItem::kWidth, 104});
    Button& more = Kit::IconButton(foot, "more", "ui/icon_down", {}, {}, Kit::Tone::Blue, {290, 88});
    more.onClick.Connect(&shop, &GUIShopPopup::OnPressedSeeMoreLess);
    shop.m_seeMoreButton = more;
    shop.seeMoreLessText = Kit::LabelOf(more);
    shop.arrowsGroup = Kit::IconOf(more).GetNode();

    // The cards slide away under the awning, and the ribbon and the close button lie on that.
    Node& stall = Kit::Group(frame.content, "Stall");
    stall.Add<Canvas>(Engine::SortingLayer::UI, kAwningOrder);
    // Catches taps, so that a card hidden beneath the awning cannot be pressed through it.
    Kit::Picture(stall, "economy/awning", {0, 454}).SetRaycastTarget(true);
    // Both move onto the awning's canvas, since at the shop's own order they would be covered by
    // it. The title's parent is moved so that the ribbon goes with the text.
    frame.title.GetNode().Parent()->SetParent(stall, Keep::LocalPose);
    frame.close->GetNode().SetParent(stall, Keep::LocalPose);
    shop.totalGoldAmount = Kit::CoinPlate(stall, {0, 446}, {240, 66}).text;

    shop.removeAdsIcon = Sprite::Load("economy/no_ads");
    for (int rank = 0; rank < kIconRanks; ++rank) {
        shop.goldIcons.push_back(Sprite::Load(fmt::format("economy/gold_{}", rank)));
        shop.coinPackIcons.push_back(Sprite::Load(fmt::format("economy/pack_{}", rank)));
    }
    shop.m_highestSortingOrder = kFirstCardOrder;
    shop.m_visibleDealCount = 4;
    return shop;
}
