/*
 * Carries one sale from opening to report. AwaitChoice stores the callback and opens the choice,
 * Choose settles it and slides the popup out, and OnAnimationOutEnd hands over the result. The
 * state guards the whole course: once it has left WAITING, late taps and finished videos change
 * nothing.
 */
#include "level_ui/offers/continue_popup.h"

#include "ads/ads_consts.h"
#include "board/flow/game_manager.h"
#include "core/persistence/data_manager.h"
#include "core/remote_config/remote_config_manager.h"
#include "economy/rewards/rewards.h"
#include "engine/core/dispatcher.h"
#include "engine/text/text.h"
#include "level_ui/quit/gui_warning_lost_progress_popup.h"

template <class Base>
const OOMTurnConfig* ContinuePopup<Base>::OutOfMoveOffer(int shownTime) {
    return RemoteConfigManager::Instance().RM_OOMConfigures().GetTurnConfigure(DataManager::SelectedLevelMode(),
                                                                               DataManager::SelectedLevel(), shownTime);
}

template <class Base>
bool ContinuePopup<Base>::CanShowVideo(const OOMTurnConfig& offer) {
    return offer.canShowVideo && RewardedVideo::IsLoaded(AdsConsts::SCREEN_OUT_OF_MOVE);
}

// Has to run before the popup is shown, since OnShow and the payment methods act on this state,
// and it clears the moves of an earlier sale.
template <class Base>
void ContinuePopup<Base>::AwaitChoice(Callback onBuyingSuccess) {
    m_onBuyingSuccess = std::move(onBuyingSuccess);
    m_State = State::WAITING;
    m_BonusMoves = 0;
}

template <class Base>
void ContinuePopup<Base>::OnShow() {
    Base::OnShow();
    ShowBalance();
    // With nothing to sell, only the state changes here. OnAnimationInEnd then sees it and hides
    // the popup.
    if (!UpdateGUI() && IsWaiting())
        m_State = State::CANCELED;
}

template <class Base>
void ContinuePopup<Base>::OnAnimationInEnd() {
    Base::OnAnimationInEnd();
    // A popup cannot be hidden while it slides.
    if (!IsWaiting())
        this->HidePopup();
}

template <class Base>
void ContinuePopup<Base>::OnAnimationOutEnd() {
    m_video.Cancel();
    Base::OnAnimationOutEnd();
    // Still waiting, it has only made way for the shop or the no-connection popup, and will be back.
    if (!IsWaiting())
        Invoke(std::exchange(m_onBuyingSuccess, nullptr), m_State == State::BOUGHT, m_BonusMoves);
}

template <class Base>
void ContinuePopup<Base>::Choose(State state, int moves) {
    if (!IsWaiting())
        return;
    // The result is stored before the popup hides, because OnAnimationOutEnd reads it from these
    // members.
    m_State = state;
    m_BonusMoves = moves;
    if (this->isVisible)
        this->HidePopup();
}

// Paying does not settle the sale: after true, the caller still has to call
// ContinueWithBonusMoves. After false the choice remains open.
template <class Base>
bool ContinuePopup<Base>::Pay(int price) {
    if (!IsWaiting())
        return false;
    if (!Rewards::SpendCoins(price)) {
        ShowGoldShop();
        return false;
    }
    ShowBalance();
    return true;
}

template <class Base>
void ContinuePopup<Base>::ShowGoldShop() {
    Zorvik::GameManager::s_Instance()->OpenShop(this->WhileAlive([this] { ShowBalance(); }));
}

template <class Base>
void ContinuePopup<Base>::ShowBalance() const {
    totalCoinText->SetText(std::to_string(Rewards::Coins()));
}

template <class Base>
void ContinuePopup<Base>::WatchVideo(Action onWatched) {
    if (!IsWaiting())
        return;
    m_video.Show(AdsConsts::SCREEN_OUT_OF_MOVE, [onWatched](bool watched) {
        if (watched)
            onWatched();
    });
}

template <class Base>
void ContinuePopup<Base>::WatchVideoForMoves(int moves) {
    WatchVideo([this, moves] {
        // The moves are granted in a later dispatcher step, not inside the video's own callback,
        // and Choose still ignores them if the sale has been settled meanwhile.
        Engine::Dispatcher::Post(this->WhileAlive([this, moves] { ContinueWithBonusMoves(moves); }));
    });
}

// The member bodies live in this source file, so another base needs its own line here, or its
// users will not link.
template class ContinuePopup<GUIBasePopup>;
template class ContinuePopup<GUIWarningLostProgressPopup>;
