// Opens a level: what is to be done, and the booster that the player gets, or can get for a video, to start with.
#pragma once

#include "ads/rewarded_video.h"
#include "board/model/ball_type.h"
#include "ui/screens/gui_base_popup.h"

#include <optional>

class BoosterVideoOffer;
struct BoosterField;

class GUIObjectivePopup : public GUIBasePopup {
public:
    enum class State { Close, Reward };
    // The booster means something only with Reward.
    using Callback = std::function<void(State state, BallType rewardedBoosterType, bool isUnlimitedBoosterMode)>;

    static GUIObjectivePopup& Build(Node& parent);

    void Configure(Action onShown, Callback onAnimationOutEnd);

    void OnShow() override;
    void OnAnimationInEnd() override;
    void OnAnimationOutEnd() override;

    bool OffersVideo() const { return m_CanShowVideoAds; }

    void Play();
    void WatchVideo();
    void HandleOnWatchVideoReward(bool succeed);

private:
    void ShowTarget();
    void ChooseStartBooster();
    void ShowStartBooster();

    Ref<Text> m_levelText;
    Ref<Image> m_targetImage;
    Ref<Text> m_targetAmountText;
    Ref<Text> m_questMessageText;
    Ref<BoosterVideoOffer> m_videoOffer;
    // Shown instead of the offer when the booster is the player's already.
    Ref<Node> m_gift;
    Ref<Image> m_giftImage;

    RewardedVideo m_video;
    // Null without a start booster.
    const BoosterField* m_booster = nullptr;
    bool m_CanShowVideoAds = false;
    bool m_ShouldRewardBooster = false;
    bool m_IsUnlimitedBoosterMode = false;
    Action m_OnShown;
    Callback m_OnAnimationOutEnd;
};
