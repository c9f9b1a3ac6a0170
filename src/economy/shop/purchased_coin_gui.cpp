/*
 * Builds and runs the popup that follows a purchase, in a success and a failure form. Configure
 * must be called on the popup of the matching form: it stores the state and the callback, and for
 * a success fills the rows. The end of the opening animation then plays the sound and the coins,
 * and the end of the closing one reports back.
 */
#include "economy/shop/purchased_coin_gui.h"

#include "core/audio/sound_manager.h"
#include "core/const.h"
#include "economy/packs/pack_contents.h"
#include "economy/rewards/rewarded_item_configures.h"
#include "economy/widgets/economy_kit.h"
#include "engine/particles/particle_system.h"
#include "ui/kit/popup_column.h"
#include "ui/widgets/gui_rewarded_item.h"

namespace {

constexpr float kSpacing = 24;
constexpr float kSlotSize = 104;
// How far the bonus's caption hangs below its slot, which the button must leave free.
constexpr float kBonusCaptionDrop = 32;

} // namespace

PurchasedCoin_GUI& PurchasedCoin_GUI::Build(Node& parent) {
    auto [popup, frame] = Create<PurchasedCoin_GUI>(
        parent, Const::POPUP_PURCHASED_COIN, {.title = Kit::Term("m_purchased_mess"), .close = false, .flumo = true});
    Node& column = Kit::PopupColumn(frame, kSpacing);

    Node& prize = Kit::Group(column, "Prize", {}, {480, 250});
    Kit::Glow(prize, {}, 380);
    popup.m_rows.coinRewardItem = EconomyKit::CoinPile(prize, {}, 260);
    popup.m_prizeImage = Kit::Icon(prize, "", {}, 200);
    popup.m_rows.AddSlots(Kit::Row(column, {}, 8), kSlotSize);
    // An 8 unit filler with the column's spacing of 24 on both sides makes a gap of 56. The
    // caption takes 32 of it and leaves the usual 24 above the button.
    Kit::Group(column, "Under The Bonus", {}, {0, kBonusCaptionDrop - kSpacing});

    Button& button = Kit::PillButton(column, "continue", Kit::Term("shop_great"), {});
    button.onClick.Connect(&popup, &PurchasedCoin_GUI::Close);
    // This form has no close button, so cancelling also lands on the continue button.
    popup.cancelSelection = popup.defaultSelection = button;
    popup.m_coinBurst = EconomyKit::CoinBurst(frame.content, {0, 120});
    return popup;
}

PurchasedCoin_GUI& PurchasedCoin_GUI::BuildFailed(Node& parent) {
    auto [popup, frame] = Create<PurchasedCoin_GUI>(parent, Const::POPUP_PURCHASED_FAILED,
                                                    {.title = Kit::Term("shop_failed_title"), .size = {592, 480}});
    Kit::Icon(frame.body, "economy/gold_0", {0, 70}, 240);
    Kit::Body(frame.body, Kit::Term("shop_failed"), {0, -100});
    frame.close->onClick.Connect(&popup, &PurchasedCoin_GUI::Close);
    return popup;
}

void PurchasedCoin_GUI::Configure(PurchasedState state, const IAPShopConfigures_ItemData& itemData, Action onClosed) {
    // Stored before the early return, so a failed purchase reports its closing too.
    m_onAnimationOutEnd = std::move(onClosed);
    m_state = state;
    // The failure form never sets the rows, the prize image or the burst, so nothing below may run
    // for it.
    if (state != PurchasedState::SUCCEED)
        return;

    const PackContents contents(itemData);
    m_rows.Show(contents, Sprite::Load("economy/gold_2"), "");
    m_rows.bonusItem->UpdateMessage("Bonus");
    m_rows.boosterRewardContainer->SetActive(contents.rewards.size() > 1);

    // Shown only when there are no coins but at least one reward, which also makes reading
    // rewards[0] below valid.
    m_prizeImage->SetEnabled(!contents.Coins() && !contents.rewards.empty());
    if (m_prizeImage->IsEnabled())
        m_prizeImage->SetSprite(RewardedItemConfigures::Get().GetRewardedItemByType(contents.rewards[0].name).icon);
}

void PurchasedCoin_GUI::OnAnimationInEnd() {
    GUIBasePopup::OnAnimationInEnd();
    if (m_state != PurchasedState::SUCCEED)
        return;
    SoundManager::Instance().PlayGotComboRewarded();
    // The burst belongs to the coin pile, so an item without a visible pile gets the sound alone.
    if (m_rows.coinRewardItem->GetNode().IsActiveSelf())
        m_coinBurst->Play();
}

void PurchasedCoin_GUI::OnAnimationOutEnd() {
    // Runs ahead of the base class, so the callback must not count on the base's closing work
    // being done.
    Invoke(m_onAnimationOutEnd);
    GUIBasePopup::OnAnimationOutEnd();
}
