/*
 * Builds and fills the popup that sells another life, for coins or for a video. Build wires both
 * buttons, Configure stores the callback and the number that selects the offer, and UpdateGUI
 * fetches that offer and writes it into the widgets. Both ways of paying end in ResumeGame, which
 * continues with zero bonus moves.
 */
#include "level_ui/offers/gui_death_bubble_popup.h"

#include "core/const.h"
#include "level_ui/offers/offer_pieces.h"
#include "ui/kit/kit.h"
#include "ui/widgets/ping_pong_button.h"

GUIDeathBubblePopup& GUIDeathBubblePopup::Build(Node& parent) {
    auto [popup, frame] = Create<GUIDeathBubblePopup>(parent, Const::POPUP_DEATH_BUBBLE,
                                                      {.title = Kit::Term("death_bubble_title"), .size = {592, 720}});
    frame.close->onClick.Connect(&popup, &GUIDeathBubblePopup::Close);
    popup.totalCoinText = OfferPieces::Balance(frame);

    constexpr Vec2 kPicturePlace{0, 140};
    Kit::Glow(frame.body, kPicturePlace, 340);
    Kit::Icon(frame.body, "offers/second_life", kPicturePlace, 260);
    Kit::Body(frame.body, Kit::Term("death_bubble_des"), {0, -70});

    constexpr Vec2 kButtonSize{232, 108};
    Node& buttons = Kit::Row(frame.body, {0, -224}, 20);
    Button& video = Kit::VideoButton(buttons, Kit::Term("free"), {}, kButtonSize);
    video.onClick.Connect(&popup, &GUIDeathBubblePopup::WatchAds);
    popup.adsButton = video.GetNode().Add<PingPongButton>();

    Button& buy = Kit::PriceButton(buttons, "buy", "", {}, Kit::Tone::Green, kButtonSize);
    buy.onClick.Connect(&popup, &GUIDeathBubblePopup::BuyLifeWithGold);
    popup.coinButton = buy.GetNode().Add<PingPongButton>();
    popup.buyCoinText = Kit::PriceOf(buy);
    return popup;
}

void GUIDeathBubblePopup::Configure(int shownTime, std::function<void(bool)> onBuyingSuccess) {
    // AwaitChoice expects a callback with two values, but a second life brings no moves, so this
    // wrapper passes on only whether it was bought.
    AwaitChoice([onBuyingSuccess](bool bought, int /*moves*/) { Invoke(onBuyingSuccess, bought); });
    m_ShownTime = shownTime;
}

bool GUIDeathBubblePopup::UpdateGUI() {
    const OOMTurnConfig* offer = OutOfMoveOffer(m_ShownTime);
    if (!offer)
        return false;

    // Kept as a copy, so that BuyLifeWithGold charges the same price that the button shows.
    m_outOfMoveTurnConfigure = *offer;
    buyCoinText->SetText(std::to_string(offer->coinPrice));
    const bool hasVideo = CanShowVideo(*offer);
    adsButton->GetNode().SetActive(hasVideo);
    // Just one of the two buttons gets true here: the video when it can be shown, otherwise the
    // coin button.
    adsButton->Configure(hasVideo);
    coinButton->Configure(!hasVideo);
    return true;
}

void GUIDeathBubblePopup::BuyLifeWithGold() {
    if (Pay(m_outOfMoveTurnConfigure.coinPrice))
        ResumeGame();
}

void GUIDeathBubblePopup::WatchAds() {
    WatchVideo([this] { ResumeGame(); });
}
