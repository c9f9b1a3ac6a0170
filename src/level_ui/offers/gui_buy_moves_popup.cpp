/*
 * Sells extra moves for coins, with the first purchase free and led by a tutorial. Configure fixes
 * the number of earlier uses and whether this is the first time; UpdateGUI then picks the offer
 * and fills in the texts. The buy button and the tutorial both end in BuyMovesWithGold, which pays
 * or marks the free turn as used and passes the moves to the base class.
 */
#include "level_ui/offers/gui_buy_moves_popup.h"

#include "analytics/analytics_helper.h"
#include "board/flow/game_manager.h"
#include "board/turn/board_manager.h"
#include "core/const.h"
#include "core/localization_key_consts.h"
#include "core/persistence/player_pref_utils.h"
#include "core/remote_config/remote_config_manager.h"
#include "level_ui/offers/offer_pieces.h"
#include "platform/localization.h"
#include "tutorial/tutorial_mask_controller.h"
#include "ui/kit/kit.h"

#include <fmt/format.h>

namespace {

TutorialMaskController& Tutorial() {
    return *Zorvik::GameManager::s_Instance()->Board()->TutorialController();
}

} // namespace

// The amount, description and price start out empty, because UpdateGUI fills them in each time the
// popup comes into view.
GUIBuyMovesPopup& GUIBuyMovesPopup::Build(Node& parent) {
    auto [popup, frame] = Create<GUIBuyMovesPopup>(parent, Const::POPUP_MORE_MOVES,
                                                   {.title = Kit::Term("more_moves_title"), .size = {592, 700}});
    frame.close->onClick.Connect(&popup, &GUIBuyMovesPopup::Close);
    popup.totalCoinText = OfferPieces::Balance(frame);
    popup.ballAmountText = OfferPieces::BubbleHeap(frame.body, {0, 136}, 250);
    popup.descriptionText = Kit::Body(frame.body, "", {0, -66}, {480, 110}, 32);

    Button& buy = Kit::PriceButton(frame.body, "buy", "", {0, -206});
    buy.onClick.Connect(&popup, &GUIBuyMovesPopup::BuyMovesWithGold);
    popup.buyButton = buy.GetNode();
    popup.priceText = Kit::PriceOf(buy);
    return popup;
}

void GUIBuyMovesPopup::Configure(int usedTime, Callback onBuyingSuccess) {
    AwaitChoice(std::move(onBuyingSuccess));
    m_UsedTime = usedTime;
    // Read once per sale, so the offer stays free or paid throughout, even if the popup makes way
    // for something else and returns.
    m_HasShownMoreMovesBefore = PlayerPrefUtils::GetBool(PlayerPrefConsts::SAVE_HAS_SHOWN_MORE_MOVES_BEFORE);
}

bool GUIBuyMovesPopup::UpdateGUI() {
    const MoreMovesConfig* offer = RemoteConfigManager::Instance().RM_MMConfigures().GetTurnConfigure(m_UsedTime);
    if (!offer)
        return false;

    // Keeps a copy, so the price and the moves in BuyMovesWithGold are the ones that were put on
    // show.
    m_TurnConfigure = *offer;
    ballAmountText->SetText(fmt::format("+{}", offer->extraBubbles));
    OfferPieces::ShowMessage(*descriptionText,
                             Platform::TranslateCount(LocalizationKeyConsts::MORE_MOVES_DES, offer->extraBubbles));
    priceText->SetText(m_HasShownMoreMovesBefore ? std::to_string(offer->coinPrice)
                                                 : Platform::Translate(LocalizationKeyConsts::FREE));
    return true;
}

void GUIBuyMovesPopup::OnAnimationInEnd() {
    ContinuePopup::OnAnimationInEnd();
    // The first test leaves the tutorial out when there was no offer, as the base class is then
    // already closing the popup.
    if (IsWaiting() && !m_HasShownMoreMovesBefore)
        ShowTutorial();
}

void GUIBuyMovesPopup::ShowTutorial() {
    Tutorial().ShowTutorialBuyMoreMoves(buyButton, WhileAlive([this] {
                                            // The tutorial can answer after the popup has gone
                                            // from view, and nothing may be bought then.
                                            if (isVisible)
                                                BuyMovesWithGold();
                                        }));
}

// The keyboard reaches the popup through its tutorial, which must not stay behind.
void GUIBuyMovesPopup::OnHide() {
    // Asks first where the tutorial points, so as not to hide one that belongs to something else.
    if (Tutorial().IsPointingAt(*buyButton))
        Tutorial().Hide();
}

void GUIBuyMovesPopup::BuyMovesWithGold() {
    if (!IsWaiting())
        return;
    // The free turn is saved as used before the moves are granted. The member keeps its old value,
    // so a second tap is stopped by IsWaiting and not by this test.
    if (!m_HasShownMoreMovesBefore) {
        PlayerPrefUtils::SetBool(PlayerPrefConsts::SAVE_HAS_SHOWN_MORE_MOVES_BEFORE, true);
        PlayerPrefUtils::Save();
    } else if (!Pay(m_TurnConfigure.coinPrice)) {
        // The sale stays open, so the player can buy coins in the shop and try again.
        return;
    }
    LogEvent(m_TurnConfigure.extraBubbles, m_TurnConfigure.coinPrice);
    ContinueWithBonusMoves(m_TurnConfigure.extraBubbles);
}

void GUIBuyMovesPopup::LogEvent(int bonusMoves, int goldPrice) {
    Zorvik::Analytics::AnalyticsHelper::BuyMoves(bonusMoves, goldPrice);
}
