/*
 * Offers more moves for coins or a video, next to a picture of the streak and the boosters that go
 * with it. Build leaves the texts empty; UpdateGUI fills them from the event given to Configure
 * and from the current offer. That offer is copied into m_TurnConfigure, which both buttons read
 * later. Configure has to come before UpdateGUI, because the event is dereferenced without a
 * check.
 */
#include "level_ui/offers/gui_oom_with_streak_popup.h"

#include "analytics/analytics_helper.h"
#include "core/const.h"
#include "core/localization_key_consts.h"
#include "economy/rewards/rewarded_item_configures.h"
#include "level_ui/bars/gui_3_boosters_group.h"
#include "level_ui/offers/offer_pieces.h"
#include "platform/localization.h"
#include "ui/kit/kit.h"

#include <fmt/format.h>

GUIOOMWithStreakPopup& GUIOOMWithStreakPopup::Build(Node& parent) {
    auto [popup, frame] = Create<GUIOOMWithStreakPopup>(parent, Const::POPUP_OUT_OF_MOVE_WITH_STREAK,
                                                        {.title = Kit::Term("out_of_move_title"), .size = {592, 760}});
    frame.close->onClick.Connect(&popup, &GUIOOMWithStreakPopup::Close);
    popup.totalCoinText = OfferPieces::Balance(frame);
    popup.messageText = Kit::Body(frame.body, "", {0, 250}, {480, 100}, 32);

    Node& stake = Kit::Inset(frame.body, {0, 66}, {492, 240}).GetNode();
    constexpr Vec2 kFlamePlace{-124, 0};
    Kit::Glow(stake, kFlamePlace, 250);
    Kit::Icon(stake, "offers/streak_flame", kFlamePlace, 210);
    // The number is a sibling of the flame, placed from the same point: {-124, 0} plus {0, -36}
    // puts it at {-124, -36}, in the lower half of the picture.
    popup.winCountInBoosterGroupText = Kit::Heading(stake, "", kFlamePlace + Vec2{0, -36}, 76, 120);
    popup.boosterGroupController = GUI3BoostersGroup::Build(stake, {110, 0}, {220, 200});

    popup.buyMovesDesText = Kit::Body(frame.body, "", {0, -124}, {480, 100}, 30);
    Button& buy = Kit::PriceButton(frame.body, "buy", Kit::Term("play_on"), {0, -250}, Kit::Tone::Green, {420, 116});
    buy.onClick.Connect(&popup, &GUIOOMWithStreakPopup::BuyMovesWithGold);
    popup.coinText = Kit::PriceOf(buy);

    // The video hangs below the panel, on a board of its own.
    constexpr Vec2 kVideoPlace{0, -496};
    popup.bottomLayout = Kit::Wood(frame.body, kVideoPlace, {420, 132});
    Button& video = Kit::VideoButton(frame.body, "", kVideoPlace, {370, 100});
    video.onClick.Connect(&popup, &GUIOOMWithStreakPopup::WatchAds);
    // The board and the button are siblings, so hiding one leaves the other on screen. UpdateGUI
    // has to switch both.
    popup.adsButtonLayout = video.GetNode();
    popup.adsMovesAmount = Kit::LabelOf(video);
    return popup;
}

void GUIOOMWithStreakPopup::Configure(EventInstance eventAtt, Callback onBuyingSuccess) {
    AwaitChoice(std::move(onBuyingSuccess));
    m_EventAtt = std::move(eventAtt);
}

bool GUIOOMWithStreakPopup::UpdateGUI() {
    OfferPieces::ShowMessage(*messageText, OfferPieces::StreakWarning(m_EventAtt->progress));
    winCountInBoosterGroupText->SetText(std::to_string(m_EventAtt->progress));
    std::vector<Sprite> icons;
    // One icon for each reward of the event, in the event's order.
    for (const EventRewardData& reward : m_EventAtt->rewards)
        icons.push_back(Sprite::Load(RewardedItemConfigures::Get().GetRewardedItemByType(reward.name).icon));
    boosterGroupController->Configure(icons);

    // The old value picks the offer and the count goes up afterwards: the first call asks for
    // offer 0, the second for offer 1. It goes up even when no offer comes back.
    const OOMTurnConfig* offer = OutOfMoveOffer(m_ShownTime++);
    if (!offer)
        return false;

    // The button handlers run long after this call, so they work from a copy and not from the
    // pointer.
    m_TurnConfigure = *offer;
    coinText->SetText(std::to_string(offer->coinPrice));
    buyMovesDesText->SetText(
        Platform::TranslateCount(LocalizationKeyConsts::STREAK_BUY_MOVE_DES, offer->bubbleAmountByCoin));

    const bool hasVideo = CanShowVideo(*offer);
    adsButtonLayout->SetActive(hasVideo);
    bottomLayout->SetActive(hasVideo);
    adsMovesAmount->SetText(fmt::format("+{} Moves", offer->bubbleAmountByVideo));
    return true;
}

void GUIOOMWithStreakPopup::BuyMovesWithGold() {
    // A failed payment ends here, so neither the analytics event nor the bonus moves can follow
    // without the coins.
    if (!Pay(m_TurnConfigure.coinPrice))
        return;
    Zorvik::Analytics::AnalyticsHelper::OutOfMove(m_TurnConfigure.bubbleAmountByCoin, m_TurnConfigure.coinPrice);
    ContinueWithBonusMoves(m_TurnConfigure.bubbleAmountByCoin);
}

void GUIOOMWithStreakPopup::WatchAds() {
    WatchVideoForMoves(m_TurnConfigure.bubbleAmountByVideo);
}
