// What the popups that sell a way to play on have in common: one choice, paid in coins or with a video, which is
// reported once the popup has slid out.
#pragma once

#include "ads/rewarded_video.h"
#include "core/remote_config/records/out_of_move_rm_configures.h"
#include "ui/screens/gui_base_popup.h"

// `Base` is GUIBasePopup or GUIWarningLostProgressPopup.
template <class Base>
class ContinuePopup : public Base {
public:
    enum class State { WAITING, CANCELED, BOUGHT };
    using Callback = std::function<void(bool bought, int moves)>;

    void OnShow() override;
    void OnAnimationInEnd() override;
    void OnAnimationOutEnd() override;

    void Close() { Choose(State::CANCELED, 0); }

    Ref<Text> totalCoinText;

protected:
    static const OOMTurnConfig* OutOfMoveOffer(int shownTime);
    static bool CanShowVideo(const OOMTurnConfig& offer);

    // Fills the popup in each time it comes into view. False when there is nothing to sell: it then closes unbought.
    virtual bool UpdateGUI() = 0;

    void AwaitChoice(Callback onBuyingSuccess);
    bool IsWaiting() const { return m_State == State::WAITING; }
    // True if the price was paid. With too few coins the shop opens instead.
    bool Pay(int price);
    void WatchVideo(Action onWatched);
    void WatchVideoForMoves(int moves);
    void ContinueWithBonusMoves(int moves) { Choose(State::BOUGHT, moves); }
    void ShowGoldShop();

private:
    // The first choice holds.
    void Choose(State state, int moves);
    void ShowBalance() const;

    State m_State = State::WAITING;
    Callback m_onBuyingSuccess;
    int m_BonusMoves = 0;
    RewardedVideo m_video;
};
