// The daily gift: five days to a page, today's rewards, a video to double them, and the box of a bonus day.
#pragma once

#include "ads/rewarded_video.h"
#include "economy/daily_gift/daily_gift_manager.h"
#include "engine/render/sprite.h"
#include "events/popups/event_popup.h"

#include <array>

class GUICheckbox;

// One day of the page.
class GUIDailyItem : public BaseBehaviour {
public:
    void Configure(int day, Sprite icon);

    Ref<Text> dayText;
    Ref<Image> iconImage;
};

class DailyRewardsGUIPopup : public EventPopup {
public:
    static DailyRewardsGUIPopup& Build(Node& parent);

    void OnShow() override;
    void OnAnimationOutEnd() override;

    // Both Claim and OnClickCollect grant the rewards, a bonus included, and only the first of them does.
    void Claim();
    void OnClickCollect();
    void WatchVideoToDoubleRewards();

    std::array<Ref<GUIDailyItem>, DailyGiftManager::kDaysPerPage> dayTags;
    std::array<Sprite, DailyGiftManager::kDaysPerPage> giftBoxSprites;
    Sprite tickSprite;
    Ref<Node> displayDayTag;
    Ref<Node> rewardItemContent;
    Ref<Text> bonusText;
    Ref<Image> progressBar;
    Ref<Text> progressLabel;
    Ref<Node> doubleRewardButton;
    Ref<GUICheckbox> checkboxController;
    Ref<Image> openGiftBoxPanel;
    Ref<Skeleton> giftBox;
    Ref<Button> collectButton;
    Ref<Node> itemTrans;

private:
    void UpdateInfo();
    // False when a day of the page is not configured.
    bool ShowPage();
    void ShowToday(const DailyGiftDay& day, const GUIDailyItem& tag);
    void UpdateProgressBar(int currentValue, int maxValue);
    void ConfigureGUIRewards();
    void HandleOnWatchVideoRewardCompleted(bool succeed);

    void ResetBonusPanel();
    void CompleteProgress();
    Routine ShowBonusPanel();
    void ActiveGiftBox();
    void AddBonusItems();
    Routine DoPutBonusAway();

    void RewardSuccess();
    void LogEventDailyRewards(const std::vector<RewardedItem>& rewardedItems) const;

    // The bonus's sentence and bar, and the place of the box at the end of that bar.
    Ref<Node> m_bonusGroup;
    Ref<Node> m_giftBoxHome;

    RewardedVideo m_video;
    std::vector<RewardedItem> m_listRewardedItem;
    int m_currentDay = 0;
    int m_startDay = 0;
    // The bonus is earned, and not yet among the rewards.
    bool m_isBonusOwed = false;
    bool m_isClaimed = false;
    bool m_wasInterrupted = false;
};
