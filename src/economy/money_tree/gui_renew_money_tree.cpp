/*
 * Fills the announcement and renewal popups from the tree in force when they are shown, not when
 * they are built. A renewal runs from Buy through InAppManager to HandlePurchases, which starts
 * the paid period only if the purchase was taken. It then queues the harvest popup and announces
 * the change.
 */
#include "economy/money_tree/gui_renew_money_tree.h"

#include "core/const.h"
#include "core/remote_config/remote_config_manager.h"
#include "economy/money_tree/money_tree_configures.h"
#include "economy/packs/iap_pack_configures.h"
#include "economy/packs/in_app_manager.h"
#include "economy/savings_notices.h"
#include "economy/widgets/economy_kit.h"
#include "ui/screens/screen_manager.h"

#include <fmt/format.h>

namespace {

MoneyTreeConfigures& Tree() {
    return RemoteConfigManager::Instance().MoneyTree();
}

} // namespace

GUIMoneyTreeAnnouncementPopup& GUIMoneyTreeAnnouncementPopup::Build(Node& parent) {
    auto [popup, frame] =
        Create<GUIMoneyTreeAnnouncementPopup>(parent, Const::POPUP_MONEY_TREE_ANNOUNCEMENT,
                                              {.title = Kit::Term("event_name_money_tree"), .size = {592, 740}});
    // The init-capture refers to the popup itself, which outlives the local names of Build.
    popup.descriptionText = EconomyKit::Announcement(frame, "money_tree", {}, [&popup = popup] { popup.Close(); });
    return popup;
}

void GUIMoneyTreeAnnouncementPopup::OnShow() {
    GUIBasePopup::OnShow();
    // Without a tree the text stays as it was. With a trial of 7 days at 50 coins it reads
    // "Harvest free 50 coins daily for 7 days".
    if (Tree().currentData)
        descriptionText->SetText(
            fmt::format("Harvest free {} coins daily for {} days", Tree().GetCoinAmount(), Tree().GetLimitDay()));
}

GUIRenewMoneyTree& GUIRenewMoneyTree::Build(Node& parent) {
    auto [popup, frame] = Create<GUIRenewMoneyTree>(parent, Const::POPUP_RENEW_MONEY_TREE, {.size = {592, 740}});
    frame.close->onClick.Connect(&popup, &GUIRenewMoneyTree::Close);
    // No title is given to Create above, since OnShow takes it from the pack.
    popup.titleText = frame.title;

    EconomyKit::StagedFigure(frame.body, "money_tree", {0, 138});
    Kit::Icon(frame.body, "economy/gold_3", {-166, 58}, 150);
    Kit::Icon(frame.body, "economy/gold_2", {166, 54}, 140);
    popup.bannerText = EconomyKit::Tag(frame.body, {-176, 262});
    // The parent is turned, not the text, so that the whole tag tilts together.
    popup.bannerText->GetNode().Parent()->SetLocalRotation(6);
    popup.description = Kit::Body(frame.body, {}, {0, -106}, {490, 130}, 34);

    popup.m_buyButton = Kit::PillButton(frame.body, "buy", {}, {0, -256});
    popup.m_buyButton->onClick.Connect(&popup, &GUIRenewMoneyTree::Buy);
    popup.priceText = Kit::LabelOf(*popup.m_buyButton);
    return popup;
}

void GUIRenewMoneyTree::OnShow() {
    GUIBasePopup::OnShow();
    const IAPPack_Data* pack = Tree().RenewalPack();
    // The tree may have been renewed in the shop while this popup waited its turn.
    m_buyButton->SetInteractable(pack && Tree().GetState() == MoneyTree_State::LOCKED);
    // The button is already disabled by now, so a popup without a pack cannot start a purchase.
    if (!pack)
        return;
    titleText->SetText(pack->title);
    EconomyKit::ShowBanner(*bannerText, pack->banner);
    description->SetText(pack->description);
    priceText->SetText(InAppManager::GetProductPrice(pack->productId));
}

void GUIRenewMoneyTree::Buy() {
    if (Tree().currentData)
        InAppManager::Instance().Purchase(Tree().currentData->productId, this,
                                          std::bind_front(&GUIRenewMoneyTree::HandlePurchases, this));
}

void GUIRenewMoneyTree::HandlePurchases(bool taken, const std::string& /*productId*/) {
    // A purchase that is not taken leaves the popup open, so the player can try again.
    if (!taken)
        return;
    HidePopup();
    // The tree is renewed before the harvest popup is queued and listeners are told, because they
    // would otherwise still find it LOCKED.
    Tree().RenewTree();
    screenManager->AddPopup(Const::POPUP_MONEY_TREE, PopupAction::RIGHT_NEXT);
    SavingsNotices::Get().onMoneyTreeChanged();
}
