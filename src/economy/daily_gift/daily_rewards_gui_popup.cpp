/*
 * Shows the page of daily gifts, offers a video that doubles today's items, plays the bonus box
 * sequence and pays out once. UpdateInfo takes the state from DailyGiftManager and fills the page;
 * on the bonus day its progress bar starts CompleteProgress and the box routine. m_isBonusOwed
 * says that the bonus items have yet to join m_listRewardedItem, and m_isClaimed blocks a second
 * payout. Both Claim and the collect button pay through RewardSuccess, which also clears the owed
 * debt.
 */
#include "economy/daily_gift/daily_rewards_gui_popup.h"

#include "ads/ads_consts.h"
#include "analytics/analytics_helper.h"
#include "core/audio/sound_manager.h"
#include "core/const.h"
#include "core/logger.h"
#include "core/persistence/data_manager.h"
#include "core/remote_config/remote_config_manager.h"
#include "core/saturating.h"
#include "economy/packs/purchase_report.h"
#include "engine/skeleton/skeleton.h"
#include "events/owed_rewards.h"
#include "events/widgets/event_layout.h"
#include "platform/localization.h"
#include "ui/kit/kit.h"
#include "ui/widgets/gui_checkbox.h"
#include "ui/widgets/gui_rewarded_item.h"

using EventLayout::ShowSentence;
using Zorvik::Analytics::AnalyticsHelper;

namespace {

constexpr float kPanelAlpha = 0.7f;
constexpr float kPanelFadeSeconds = 0.2f;
constexpr float kWaitForPanelSeconds = 2;
constexpr float kWaitForBoxSeconds = 0.5f;
constexpr Vec2 kOpenBoxAt{0, -5};
constexpr float kOpenBoxScale = 1.4f;
constexpr float kBoxFlightSeconds = 1;
// This delay and the button's run from the moment the box takes off, not one after the other: the
// box lands after 1 second, the slots start at 2.5 and the button at 3.
constexpr float kFirstSlotDelay = 2.5f;
constexpr float kSlotStagger = 0.05f;
constexpr float kCollectButtonDelay = 3;
constexpr float kPutAwayDelay = 0.4f;
constexpr float kPanelFadeDelay = 1;

// The availability check and the video request both use this text, so the button reflects the same
// placement that it will play.
std::string Placement() {
    return std::string(AdsConsts::SCREEN_DOUBLE_REWARD_PREFIX) + Const::KEY_DAILY_GIFT;
}

std::string DayWord() {
    return Platform::Translate("m_day");
}

// Every translation speaks of day 7.
std::string BonusMessage(int bonusDay) {
    std::string message;
    // Each '7' is replaced, so with a bonus on day 14 "day 7" reads "day 14".
    for (const char letter : Platform::Translate("m_daily_mess"))
        message += letter == '7' ? std::to_string(bonusDay) : std::string{letter};
    return message;
}

Tween Bounce(Node& node, float scale, float seconds, float delay) {
    return Tween::Scale(node, scale, seconds).SetEase(Ease::InOutBounce).SetDelay(delay);
}

} // namespace

void GUIDailyItem::Configure(int day, Sprite icon) {
    ShowSentence(*dayText, fmt::format("{} {}", DayWord(), day));
    iconImage->SetSprite(icon);
}

// A popup that made way for another goes on where it was, with whatever has been doubled or claimed.
void DailyRewardsGUIPopup::OnShow() {
    EventPopup::OnShow();
    // The flag was set by OnAnimationOutEnd. When neither of the other flags holds, the page and
    // the item list simply stay as they were.
    if (!m_wasInterrupted)
        UpdateInfo();
    else if (m_isClaimed)
        SkipShowing();
    else if (m_isBonusOwed)
        CompleteProgress();
}

void DailyRewardsGUIPopup::OnAnimationOutEnd() {
    EventPopup::OnAnimationOutEnd();
    // A popup that will come back keeps its video request, so the result can still double the
    // items. One that closes for good cancels it.
    m_wasInterrupted = WillComeBack();
    if (!m_wasInterrupted)
        m_video.Cancel();
}

void DailyRewardsGUIPopup::UpdateInfo() {
    const DailyGiftManager& manager = DailyGiftManager::Instance();
    m_currentDay = manager.CurrentDay();
    m_startDay = manager.StartShowDay();
    m_listRewardedItem.clear();
    // Cleared before the page is filled, because UpdateProgressBar below may set m_isBonusOwed
    // again through CompleteProgress.
    m_isBonusOwed = m_isClaimed = false;
    checkboxController->Configure();
    ResetBonusPanel();

    if (!ShowPage()) {
        Logger::e("Null Data");
        // ShowPage may have loaded today's items before it met a missing day; marking them claimed
        // keeps RewardSuccess from paying them.
        m_isClaimed = true;
        OwedRewards::Forget(OwedRewards::Debt::DailyGift);
        SkipShowing();
        return;
    }
    ConfigureGUIRewards();

    const std::optional<DailyGiftDay>& bonus = manager.BonusDay();
    m_bonusGroup->SetActive(bonus.has_value());
    if (bonus) {
        ShowSentence(*bonusText, BonusMessage(bonus->dayNumber));
        UpdateProgressBar(m_currentDay, bonus->dayNumber);
    }
}

// All five days of the page must be configured: a start day of 5 looks up days 6 to 10, and one
// gap makes the page fail.
bool DailyRewardsGUIPopup::ShowPage() {
    const DailyGiftData& gifts = RemoteConfigManager::Instance().RM_DailyGiftDataConfigures();
    for (int place = 0; place < DailyGiftManager::kDaysPerPage; ++place) {
        const DailyGiftDay* day = gifts.GetDayByNumber(m_startDay + place + 1);
        if (!day)
            return false;
        // Today keeps its box until it is claimed.
        dayTags[place]->Configure(day->dayNumber, m_currentDay <= day->dayNumber ? giftBoxSprites[place] : tickSprite);
        if (day->dayNumber == m_currentDay)
            ShowToday(*day, *dayTags[place]);
    }
    return true;
}

void DailyRewardsGUIPopup::ShowToday(const DailyGiftDay& day, const GUIDailyItem& tag) {
    // Only x follows today's tag; the marker keeps its own height.
    displayDayTag->SetActive(true).At(tag.GetNode().AnchoredPosition().x, displayDayTag->AnchoredPosition().y);
    ShowSentence(*displayDayTag->GetInChildren<Text>(), fmt::format("{}\n {}", DayWord(), day.dayNumber));
    // The growth runs from 1 to 1.5 seconds and the shrinking starts at 1.7, so the two tweens
    // never drive the scale at the same time.
    Tween::Scale(displayDayTag->Child(0), 1.5f, 0.5f).SetDelay(1);
    Tween::Scale(displayDayTag->Child(0), 1, 0.2f).SetDelay(1.7f);

    m_listRewardedItem = day.RewardedItems();
    doubleRewardButton->SetActive(day.doubleReward == 1 && RewardedVideo::IsLoaded(Placement()));
}

void DailyRewardsGUIPopup::UpdateProgressBar(int currentValue, int maxValue) {
    progressBar->SetFillAmount(maxValue > 0 ? static_cast<float>(currentValue) / static_cast<float>(maxValue) : 0);
    ShowSentence(*progressLabel, fmt::format("{} {}/{}", DayWord(), currentValue, maxValue));
    // Day 3 of 7 only fills the bar to three sevenths; the bonus starts on equality alone.
    if (currentValue == maxValue)
        CompleteProgress();
}

void DailyRewardsGUIPopup::ConfigureGUIRewards() {
    GUIRewardedItem::ShowRewards(*rewardItemContent, DailyGiftManager::AsRewards(m_listRewardedItem));
}

void DailyRewardsGUIPopup::WatchVideoToDoubleRewards() {
    m_video.Show(Placement(), [this](bool watched) { HandleOnWatchVideoRewardCompleted(watched); });
}

void DailyRewardsGUIPopup::HandleOnWatchVideoRewardCompleted(bool succeed) {
    // A result that arrives after the claim must neither change the paid list nor record again a
    // debt that RewardSuccess has dropped.
    if (succeed && !m_isClaimed) {
        for (RewardedItem& item : m_listRewardedItem)
            item.SetAmount(Saturating::Multiply(item.Amount(), 2));
        // Saves the doubled amounts in place of the plain ones: "coin|50" is now owed as 100. A
        // bonus that is still owed is added undoubled.
        DailyGiftManager::Instance().KeepUnclaimed(m_listRewardedItem, m_isBonusOwed);
    }
    // Runs for an unfinished video too, so one attempt uses up the offer.
    doubleRewardButton->SetActive(false);
    ConfigureGUIRewards();
}

// The bonus day.

void DailyRewardsGUIPopup::ResetBonusPanel() {
    openGiftBoxPanel->SetAlpha(0);
    openGiftBoxPanel->GetNode().SetActive(false);
    // ShowBonusPanel moves the box under the panel and DoPutBonusAway shrinks it to nothing, so
    // its parent, position and scale all have to be restored.
    giftBox->GetNode().SetParent(m_giftBoxHome, Keep::LocalPose).At(0, 0).SetLocalScale(1);
    giftBox->Play("idle", true);
    GUIRewardedItem::Reserve(*itemTrans, 0);
    collectButton->GetNode().SetLocalScale(0);
    Kit::SetReady(*collectButton, false);
}

void DailyRewardsGUIPopup::CompleteProgress() {
    Logger::d("Proggress Completed");
    // Set before the routine starts, so that a popup interrupted during the wait finds the flag in
    // OnShow and begins the sequence again.
    m_isBonusOwed = true;
    StartRoutine(ShowBonusPanel());
}

Routine DailyRewardsGUIPopup::ShowBonusPanel() {
    checkboxController->AnimateChecked();
    co_await Seconds{kWaitForPanelSeconds};
    // The player may claim during the wait. RewardSuccess has then added the bonus already, and
    // there is nothing left to present.
    if (m_isClaimed)
        co_return;

    const Ref<Node> box = giftBox->GetNode().SetParent(openGiftBoxPanel->GetNode().SetActive(true)).SetAsFirstSibling();
    Tween::Fade(openGiftBoxPanel, kPanelAlpha, kPanelFadeSeconds);
    co_await Seconds{kWaitForBoxSeconds};

    Tween::Scale(box, kOpenBoxScale, kBoxFlightSeconds).SetEase(Ease::InOutSine);
    Tween::LocalMove(box, kOpenBoxAt, kBoxFlightSeconds).SetEase(Ease::InOutSine).OnComplete(this, [this] {
        ActiveGiftBox();
    });

    // Joins the bonus to the list before the collect button becomes usable. Dereferencing
    // BonusDay() here relies on UpdateInfo having found a bonus before the progress could
    // complete.
    AddBonusItems();
    const std::vector<EventRewardData> bonus =
        DailyGiftManager::AsRewards(DailyGiftManager::Instance().BonusDay()->RewardedItems());
    const GUIRewardedItem::Items slots = GUIRewardedItem::ShowRewards(*itemTrans, bonus);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i]->text->SetText(std::to_string(bonus[i].amount));
        // Each slot starts 0.05 seconds after the one before it, so the third begins at 2.6
        // seconds.
        Bounce(slots[i]->GetNode().SetLocalScale(0), 1, 1, kFirstSlotDelay + kSlotStagger * static_cast<float>(i));
    }
    Tween::Sequence(this).InsertCallback(kFirstSlotDelay, [] { SoundManager::Instance().PlayGotComboRewarded(); });
    // The button takes clicks only once it has reached full size.
    Bounce(collectButton->GetNode(), 1, 0.5f, kCollectButtonDelay).OnComplete(this, [this] {
        Kit::SetReady(*collectButton, true);
    });
}

void DailyRewardsGUIPopup::ActiveGiftBox() {
    giftBox->Play("active");
}

void DailyRewardsGUIPopup::AddBonusItems() {
    // Both the box routine and RewardSuccess come here; clearing the flag as it is read lets the
    // bonus join only once.
    if (std::exchange(m_isBonusOwed, false))
        std::ranges::move(DailyGiftManager::Instance().BonusDay()->RewardedItems(),
                          std::back_inserter(m_listRewardedItem));
}

void DailyRewardsGUIPopup::OnClickCollect() {
    // RewardSuccess has a guard of its own, but without this one a second click would start
    // another closing routine.
    if (m_isClaimed)
        return;
    RewardSuccess();
    StartRoutine(DoPutBonusAway());
}

Routine DailyRewardsGUIPopup::DoPutBonusAway() {
    Bounce(collectButton->GetNode(), 0, 0.5f, 0);
    // The slots finish shrinking at 0.9 seconds and the box at 0.6, before the panel begins to
    // fade at 1. The callback holds its own reference, as it runs after the loop has ended.
    for (const Ref<Node>& slot : itemTrans->Children())
        Bounce(*slot, 0, 0.5f, kPutAwayDelay).OnComplete(slot, [slot] { slot->SetActive(false); });
    Bounce(giftBox->GetNode(), 0, 0.2f, kPutAwayDelay);
    co_await Tween::Fade(openGiftBoxPanel, 0, kPanelFadeSeconds).SetDelay(kPanelFadeDelay);
    HideAllPopups();
}

// Claiming.

void DailyRewardsGUIPopup::Claim() {
    RewardSuccess();
    HidePopup();
}

void DailyRewardsGUIPopup::RewardSuccess() {
    // The flag is set in the same step that tests it, so whichever of the two ways to claim comes
    // second pays nothing.
    if (std::exchange(m_isClaimed, true))
        return;
    // Has to come before the payout, so that a player who claims before the box opens still
    // receives the bonus.
    AddBonusItems();
    OwedRewards::Forget(OwedRewards::Debt::DailyGift);
    DataManager::SaveRewardedItemData(m_listRewardedItem);
    // Day 7 on a page starting at 5 is place 1. The range check keeps a day outside the page from
    // indexing dayTags.
    if (const int place = m_currentDay - m_startDay - 1; place >= 0 && place < DailyGiftManager::kDaysPerPage)
        dayTags[place]->iconImage->SetSprite(tickSprite);
    SoundManager::Instance().PlayGotComboRewarded();
    LogEventDailyRewards(m_listRewardedItem);
}

void DailyRewardsGUIPopup::LogEventDailyRewards(const std::vector<RewardedItem>& rewardedItems) const {
    const std::vector<EventRewardData> rewards = DailyGiftManager::AsRewards(rewardedItems);
    // The amounts and the ids are joined from the same list, after any doubling and with the bonus
    // included.
    AnalyticsHelper::Send(Const::KEY_DAILY_GIFT, {AnalyticsHelper::Number("day", m_currentDay),
                                                  {"number", PurchaseReport::JoinAmounts(rewards)},
                                                  {"item", PurchaseReport::JoinIds(rewards)}});
}
