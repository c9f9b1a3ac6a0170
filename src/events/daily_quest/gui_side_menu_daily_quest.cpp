/*
 * Draws the quest path and takes the current quest through play, claim and wait. CurrentStage
 * works the stage out from the event instance whenever it is asked, so no stage is stored.
 * Configure must run first: it fetches the instance and the event data that the other methods
 * read, then redraws the page, and ConfigureFooter shows the one group that fits the stage. The
 * button handlers go through AcceptPress first; those that claim or skip then change the instance,
 * save it and update the parts concerned.
 */
#include "events/daily_quest/gui_side_menu_daily_quest.h"

#include "core/audio/sound_manager.h"
#include "core/persistence/data_manager.h"
#include "core/utils.h"
#include "economy/rewards/rewards.h"
#include "engine/text/text.h"
#include "events/daily_quest/gui_daily_quest_node.h"
#include "events/live_events.h"
#include "events/owed_rewards.h"
#include "map/hud/map_gui_manager.h"
#include "map/hud/popup_queue.h"
#include "platform/localization.h"

#include <fmt/format.h>

using Zorvik::Utils::GetTimeUTCInSecond;

namespace {

constexpr int kQuestsPerGiftBox = 5;
constexpr float kRewardRise = 60;
constexpr float kRewardMoveSeconds = 1;

} // namespace

void GUISideMenu_DailyQuest::Configure() {
    const EventRemoteConfigures& events = LiveEvents();
    m_eventAtt = events.GetDailyQuestEvent();
    // Without a running instance the path is still drawn, from the first configured daily-quest
    // event and with progress 0, so that the footer can name the level that unlocks it. If there
    // is no event data, the page is left as it was.
    m_eventData = m_eventAtt ? events.GetEventByAttribute(m_eventAtt)
                             : events.GetFirstEventByEventName(Const::RM_EVENT_NAME_DAILY_QUESTS);
    m_isInitialize = m_eventData != nullptr;
    if (!m_isInitialize)
        return;

    const int progress = m_eventAtt ? m_eventAtt->progress : 0;
    LayOutNodes(m_eventData->ConditionCount());
    for (int i = 0; i < std::ssize(m_questNodes); ++i)
        m_questNodes[i]->Configure(GiftBoxOf(i + 1), i < progress);
    ConfigureFooter();

    const EventConditionData* quest = m_eventData->GetCondition(progress);
    rewardContainer->SetActive(quest != nullptr);
    if (quest) {
        GUIDailyQuestNode& node = *m_questNodes.at(progress);
        node.AnimateJumping();
        ConfigureRewards(quest->rewards);
        // Equal ends put the row in its place at once, and the call also stops a move still under
        // way from an earlier claim.
        MoveRewardContainer(PlaceAbove(node), PlaceAbove(node));
    }
}

// The order of the checks matters. An instance that is no longer the live one is ruled out first,
// and Finished comes before the reward check because progress then no longer points at a quest:
// with 5 quests, the valid indices end at 4.
GUISideMenu_DailyQuest::Stage GUISideMenu_DailyQuest::CurrentStage() const {
    if (!m_eventAtt || m_eventAtt != LiveEvents().GetDailyQuestEvent())
        return Stage::NotRunning;
    if (m_eventAtt->progress >= m_eventData->ConditionCount())
        return Stage::Finished;
    if (m_eventData->CanGetReward(m_eventAtt->progress, m_eventAtt->progressPoint))
        return Stage::Claim;
    const double waited = GetTimeUTCInSecond() - m_eventAtt->startTime;
    // The first quest has no wait, as progress is 0. The limit itself still counts as waiting,
    // just as in the loop of ExcuteTime; if that loop ended while this still gave Wait, its redraw
    // would start the countdown again.
    return m_eventAtt->progress > 0 && waited <= m_eventData->waitingTimeForNextProgress ? Stage::Wait : Stage::Play;
}

const EventConditionData& GUISideMenu_DailyQuest::CurrentQuest() const {
    // Throws once progress has reached the number of quests, so call it only while a quest is
    // current.
    return m_eventData->conditions.at(m_eventAtt->progress);
}

bool GUISideMenu_DailyQuest::AcceptPress(Stage expected) {
    SoundManager::Instance().PlayButtonPressed();
    if (CurrentStage() == expected)
        return true;
    Configure();
    return false;
}

bool GUISideMenu_DailyQuest::TakeCoins(int price) {
    if (!Rewards::TakeCoins(price)) {
        MapGUIManager::instance()->ShowGoldShop();
        return false;
    }
    return true;
}

void GUISideMenu_DailyQuest::Play() {
    if (!AcceptPress(Stage::Play))
        return;
    DataManager::SetSelectedLevel(m_eventAtt->progress + 1);
    DataManager::SetSelectedLevelMode(LevelMode::DAILY_QUEST);
    Popups().AddPopup(Const::POPUP_LEVEL_SELECT);
}

void GUISideMenu_DailyQuest::Claim() {
    if (!AcceptPress(Stage::Claim))
        return;
    HideFooter();
    // Has to come before progress is raised, while it is still the index of the quest being
    // claimed.
    m_questNodes.at(m_eventAtt->progress)->AnimateCompletedQuest();

    // One save holds both the rewards and the progress that they were due for, and clears what the win owed.
    const int quest = m_eventAtt->progress;
    // Rewards on record for this quest take precedence; those in the event data serve only when
    // nothing was recorded.
    for (const EventRewardData& reward : OwedRewards::FindEarned(*m_eventAtt, quest).value_or(CurrentQuest().rewards))
        Rewards::Grant(reward.name, reward.amount);
    OwedRewards::TakeEarned(*m_eventAtt, quest);
    ++m_eventAtt->progress;
    // The wait for the next quest runs from the claim. CurrentStage below already sees the raised
    // progress, so claiming the last of 5 quests gives 5 >= 5 and ends the event.
    m_eventAtt->startTime = GetTimeUTCInSecond();
    m_eventAtt->hasEnded = CurrentStage() == Stage::Finished;
    LiveEvents().SaveActivedEvents();

    if (m_eventAtt->hasEnded) {
        rewardContainer->SetActive(false);
        LiveEvents().ConfigureActiveEvents();
        return;
    }
    GUIDailyQuestNode& next = *m_questNodes.at(m_eventAtt->progress);
    MoveRewardContainer(rewardContainer->LocalPosition(), PlaceAbove(next));
    next.AnimateJumping();
    ConfigureRewards(CurrentQuest().rewards);
    ConfigureFooter();
}

void GUISideMenu_DailyQuest::SkipQuest() {
    // The stage is checked before any coins are taken, so a press on an outdated button costs
    // nothing.
    if (!AcceptPress(Stage::Play) || !TakeCoins(CurrentQuest().payToSkipProgressPrize))
        return;
    // What is paid for is the quest, however many points it takes.
    m_eventAtt->AddPoints(1);
    m_eventAtt->progressPoint = std::max(m_eventAtt->progressPoint, CurrentQuest().time);
    m_eventAtt->startTime = GetTimeUTCInSecond();
    OwedRewards::Earn(*m_eventAtt, *m_eventData);
    LiveEvents().SaveActivedEvents();
    HideFooter();
    ConfigureClaimRewardGroup();
}

void GUISideMenu_DailyQuest::SkipWaitingNextQuest() {
    if (!AcceptPress(Stage::Wait) || !TakeCoins(m_eventData->payToSkipWaitingNextProgressPrize))
        return;
    // Moving the start back by the whole wait makes it count as served. The play group is then
    // shown directly, not through ConfigureFooter, because an elapsed time exactly equal to the
    // limit still reads as Wait.
    m_eventAtt->startTime = GetTimeUTCInSecond() - m_eventData->waitingTimeForNextProgress;
    LiveEvents().SaveActivedEvents();
    HideFooter();
    ConfigurePlayQuestGroup(CurrentQuest().payToSkipProgressPrize);
}

Sprite GUISideMenu_DailyQuest::GiftBoxOf(int questNumber) const {
    if (questNumber % kQuestsPerGiftBox != 0)
        return {};
    // Quest 5 gives (5 - 1) / 5 = 0, quest 10 gives 1, and with two sprites quest 15 is held at 1
    // instead of 2. The list must not be empty.
    return giftBoxSprites.at(std::min<std::size_t>((questNumber - 1) / kQuestsPerGiftBox, giftBoxSprites.size() - 1));
}

Vec2 GUISideMenu_DailyQuest::PlaceAbove(const GUIDailyQuestNode& node) const {
    // Not by way of the world, where a page that is scaled to nothing has no places.
    return questContainer->LocalPosition() + node.GetNode().LocalPosition() + Vec2{0, kRewardRise};
}

void GUISideMenu_DailyQuest::HideFooter() {
    // A countdown left running would go on writing to a hidden text and would redraw the page when
    // it ran out. The notice is cleared here too, and only the claim and play groups set it again.
    m_countTimeFunc.Stop();
    m_hasGotNotice = false;
    for (const Ref<Node>& group : {claimRewardGroup, playQuestGroup, waitNextQuestGroup, waitForUnlockingQuestGroup})
        group->SetActive(false);
}

void GUISideMenu_DailyQuest::ConfigureFooter() {
    HideFooter();
    switch (CurrentStage()) {
    case Stage::NotRunning:
        return ConfigureUnlockingGroup(UnlockMessage());
    case Stage::Play:
        return ConfigurePlayQuestGroup(CurrentQuest().payToSkipProgressPrize);
    case Stage::Claim:
        return ConfigureClaimRewardGroup();
    case Stage::Wait:
        return ConfigureWaitNextQuestGroup(m_eventAtt->startTime, m_eventData->waitingTimeForNextProgress,
                                           m_eventData->payToSkipWaitingNextProgressPrize);
    case Stage::Finished:
        return ConfigureUnlockingGroup(Platform::Translate("daily_quest_all_done"));
    }
}

void GUISideMenu_DailyQuest::ConfigureClaimRewardGroup() {
    claimRewardGroup->SetActive(true);
    m_hasGotNotice = true;
}

void GUISideMenu_DailyQuest::ConfigurePlayQuestGroup(int skipQuestPrize) {
    playQuestGroup->SetActive(true);
    skipQuestAmountText->SetText(std::to_string(skipQuestPrize));
    skipQuestAmountText->GetNode().SetActive(skipQuestPrize > 0);
    skipQuestCoin->SetActive(skipQuestPrize > 0);
    m_hasGotNotice = true;
}

void GUISideMenu_DailyQuest::ConfigureWaitNextQuestGroup(double startTime, double waitingDuration,
                                                         int skipWaitingNextQuestPrize) {
    waitNextQuestGroup->SetActive(true);
    skipWaitingAmountText->SetText(std::to_string(skipWaitingNextQuestPrize));
    m_countTimeFunc = StartRoutine(ExcuteTime(startTime, waitingDuration));
}

void GUISideMenu_DailyQuest::ConfigureUnlockingGroup(std::string message) {
    waitForUnlockingQuestGroup->SetActive(true);
    levelUnlockText->SetText(std::move(message));
}

std::string GUISideMenu_DailyQuest::UnlockMessage() const {
    // Names the first listed level that the player has yet to reach: with levels 10 and 30 and a
    // highest level of 12, that is 30. If none is left, the message says that the event is over.
    for (const int level : m_eventData->triggerLevels)
        if (level > DataManager::GetHighestLevel())
            return fmt::format("Unlock Daily Quest at level {}!", level);
    return Platform::Translate("daily_quest_over");
}

Routine GUISideMenu_DailyQuest::ExcuteTime(double startTime, double duration) {
    while (GetTimeUTCInSecond() - startTime <= duration) {
        nextQuestTimeText->SetText(Zorvik::Utils::FormatRemainingTime(startTime, duration));
        co_await Seconds{1};
    }
    Configure();
}

void GUISideMenu_DailyQuest::MoveRewardContainer(Vec2 fromPos, Vec2 toPos) {
    m_rewardMove.Kill();
    rewardContainer->SetLocalPosition(fromPos);
    m_rewardMove = Tween::LocalMove(rewardContainer, toPos, kRewardMoveSeconds);
}
