/*
 * Offers more moves on two cards, one paid with a video and one with coins, above the list of what
 * the player would lose. Build makes the cards and has the base class add the list; UpdateGUI
 * refreshes that list and then the offer. The chosen offer stays in m_TurnConfigure for the two
 * button handlers.
 */
#include "level_ui/offers/gui_out_of_move_popup.h"

#include "analytics/analytics_helper.h"
#include "core/const.h"
#include "level_ui/offers/offer_pieces.h"
#include "ui/kit/kit.h"

#include <fmt/format.h>

GUIOutOfMovePopup& GUIOutOfMovePopup::Build(Node& parent) {
    auto [popup, frame] =
        Create<GUIOutOfMovePopup>(parent, Const::POPUP_OUT_OF_MOVE, {.title = Kit::Term("out_of_move_title")});
    frame.close->onClick.Connect(&popup, &GUIOutOfMovePopup::Close);
    popup.totalCoinText = OfferPieces::Balance(frame);

    Node& column = Kit::PopupColumn(frame);
    Kit::Group(column, "Gap", {}, {0, 6});
    Node& offers = Kit::Row(column, {}, 20);
    constexpr Vec2 kCardSize{236, 340};
    constexpr Vec2 kHeapPlace{0, 56};
    constexpr float kHeapSize = 180;
    constexpr Vec2 kButtonPlace{0, -104};
    constexpr Vec2 kButtonSize{212, 100};

    popup.adsGroup = Kit::Card(offers, {}, kCardSize).GetNode();
    // The heap on the video card is drawn at 0.8 of the other one: 144 against 180.
    popup.amountTextInAds = OfferPieces::BubbleHeap(*popup.adsGroup, kHeapPlace, kHeapSize * 0.8f);
    Button& video = Kit::VideoButton(*popup.adsGroup, Kit::Term("free"), kButtonPlace, kButtonSize);
    video.onClick.Connect(&popup, &GUIOutOfMovePopup::WatchAds);

    popup.goldGroup = Kit::Card(offers, {}, kCardSize).GetNode();
    popup.amountTextInGold = OfferPieces::BubbleHeap(*popup.goldGroup, kHeapPlace, kHeapSize);
    Button& buy = Kit::PriceButton(*popup.goldGroup, "buy", "", kButtonPlace, Kit::Tone::Green, kButtonSize);
    buy.onClick.Connect(&popup, &GUIOutOfMovePopup::BuyMovesWithGold);
    popup.priceTextInGold = Kit::PriceOf(buy);

    popup.BuildTagList(column);
    // The base class animates the buttons in this order, so the video button comes in before the
    // coin button.
    popup.buttonArrayRectTrans = {video.GetNode(), buy.GetNode()};
    return popup;
}

void GUIOutOfMovePopup::Configure(int shownTime, Callback onBuyingSuccess) {
    AwaitChoice(std::move(onBuyingSuccess));
    m_ShownTime = shownTime;
}

bool GUIOutOfMovePopup::UpdateGUI() {
    // The base class name is needed, because the Configure of this class hides the one without
    // parameters. The call reads the board again, so the tags match the progress at this moment.
    GUIWarningLostProgressPopup::Configure();
    const OOMTurnConfig* offer = OutOfMoveOffer(m_ShownTime);
    if (!offer)
        return false;

    m_TurnConfigure = *offer;
    // Only the card is hidden without a video; its amount is still filled in below.
    adsGroup->SetActive(CanShowVideo(*offer));
    amountTextInAds->SetText(fmt::format("+{}", offer->bubbleAmountByVideo));
    amountTextInGold->SetText(fmt::format("+{}", offer->bubbleAmountByCoin));
    priceTextInGold->SetText(std::to_string(offer->coinPrice));
    return true;
}

void GUIOutOfMovePopup::BuyMovesWithGold() {
    // Only a paid offer is logged and turned into moves.
    if (!Pay(m_TurnConfigure.coinPrice))
        return;
    Zorvik::Analytics::AnalyticsHelper::OutOfMove(m_TurnConfigure.bubbleAmountByCoin, m_TurnConfigure.coinPrice);
    ContinueWithBonusMoves(m_TurnConfigure.bubbleAmountByCoin);
}

void GUIOutOfMovePopup::WatchAds() {
    WatchVideoForMoves(m_TurnConfigure.bubbleAmountByVideo);
}
