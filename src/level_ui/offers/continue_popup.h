// What the popups that sell a way to play on have in common: one choice, paid in coins or with a video, which is
// reported once the popup has slid out.
#pragma once

#include "ads/rewarded_video.h"
#include "core/remote_config/records/out_of_move_rm_configures.h"
#include "ui/screens/gui_base_popup.h"

#include <optional>

// `Base` is GUIBasePopup or GUIWarningLostProgressPopup.
template <class Base>
class ContinuePopup : public Base {
public:
    enum class State { WAITING, CANCELED, BOUGHT };
    using Callback = std::function<void(bool bought, int moves)>;

    void OnShow() override;
    void OnAnimationInEnd() override;
    void OnAnimationOutEnd() override;

    void Close();

    Ref<Text> totalCoinText;

protected:
    static std::optional<OOMTurnConfig> OutOfMoveOffer(int shownTime);
    static bool CanShowVideo(const OOMTurnConfig& offer);

    // Fills the popup in each time it comes into view. False when there is nothing to sell: it then closes unbought.
    virtual bool UpdateGUI() = 0;

    void AwaitChoice(Callback onBuyingSuccess);
    // False once a choice is made or while a video may still make one.
    bool IsOpenToChoice() const { return m_State == State::WAITING && !m_video.IsShowing(); }
    // True if the price was paid. With too few coins the shop opens instead.
    bool Pay(int price);
    void WatchVideoFor(int moves);
    void ContinueWithBonusMoves(int moves);
    void ShowGoldShop();

private:
    void ShowBalance() const;

    State m_State = State::WAITING;
    Callback m_onBuyingSuccess;
    int m_BonusMoves = 0;
    bool m_hasOffer = false;
    // The shop has taken the popup's place, and it will be back.
    bool m_BuyingCoin = false;
    RewardedVideo m_video;
};
