/*
 * Each queued event name becomes a Payment, which stays in m_payment from OnShow until Collect
 * takes it out. Showing the popup describes the milestone, draws its rewards and starts the
 * firework. The end of the opening animation counts the milestone and stores its rewards as owed.
 * A watched video can double the amounts before or after that count. Collect pays what is owed and
 * calls the entry's callback, either from Continue or once the closing animation has ended.
 */
#include "events/popups/gui_quest_reward_popup.h"

#include "ads/ads_consts.h"
#include "core/logger.h"
#include "core/persistence/data_manager.h"
#include "core/persistence/player_pref_utils.h"
#include "core/saturating.h"
#include "economy/rewards/rewards.h"
#include "engine/particles/particle_system.h"
#include "engine/text/text.h"
#include "events/event_kind.h"
#include "events/live_events.h"
#include "events/owed_rewards.h"
#include "events/widgets/event_character.h"
#include "events/widgets/event_layout.h"
#include "map/hud/map_gui_manager.h"
#include "map/map_controller.h"
#include "ui/widgets/gui_rewarded_item.h"

namespace {

constexpr Vec2 kFireworkPosition{0, 3};
constexpr float kFireworkScale = 0.8f;
constexpr float kFireworkSeconds = 3.5f;

// Coins show the bare number and other rewards get an X, so 50 coins read "50" and 2 of something
// else read "X2".
std::string AmountLabel(const EventRewardData& reward) {
    return (reward.name == RewardId::COIN ? "" : "X") + std::to_string(reward.amount);
}

} // namespace

void GUIQuestRewardPopup::ConfigureData(std::string eventName) {
    m_remainingEventNameQueue.push_back({std::move(eventName), {}});
    Logger::d("Reward Popup: Event Queue: {}", m_remainingEventNameQueue.size());
}

// Attaches to the back of the queue, so it has to run after its own ConfigureData and before the
// next one. With an empty queue the callback is dropped without being called.
void GUIQuestRewardPopup::ConfigureDelegates(Callback onPressed) {
    if (!m_remainingEventNameQueue.empty())
        m_remainingEventNameQueue.back().onPressed = std::move(onPressed);
}

// The payment on show matches only until it is counted; from then on only entries still waiting in
// the queue do.
bool GUIQuestRewardPopup::IsAboutToPay(std::string_view eventName) const {
    return (m_payment && !m_payment->isCounted && m_payment->eventAtt->eventName == eventName) ||
           std::ranges::count(m_remainingEventNameQueue, eventName, &Entry::eventName) > 0;
}

void GUIQuestRewardPopup::OnShow() {
    GUIBasePopup::OnShow();
    // OnShow can run again for the same payment. Taking the next entry then would overwrite one
    // that was not collected and lose its callback.
    if (!m_payment)
        m_payment = TakeNextPayment();
    if (!m_payment) {
        SkipShowing();
        return;
    }

    Describe(*m_payment);
    ConfigureGUIRewards();
    StartRoutine(DoShowFirework());
    Logger::d("Can Double Reward: {}", m_payment->canDouble ? "True" : "False");
    // canDouble is cleared after a video, so showing the same payment again does not offer a
    // second one.
    doubleRewardButton->SetActive(m_payment->canDouble && RewardedVideo::IsLoaded(Placement()));
}

// Removes the front entry even when it turns out not to be payable, so a stale entry is not tried
// again.
std::optional<GUIQuestRewardPopup::Payment> GUIQuestRewardPopup::TakeNextPayment() {
    if (m_remainingEventNameQueue.empty())
        return std::nullopt;
    const Entry entry = std::move(m_remainingEventNameQueue.front());
    m_remainingEventNameQueue.pop_front();

    const EventInstance eventAtt = LiveEvents().GetEventAttributeByName(entry.eventName);
    const EventRemoteData* event = LiveEvents().GetEventByAttribute(eventAtt);
    // The state is read now and not when the entry was queued, since the event or its milestone
    // may have changed while it waited. The dereference of the condition below relies on this
    // check.
    if (!event || !event->CanGetReward(eventAtt->progress, eventAtt->progressPoint))
        return std::nullopt;
    const EventConditionData& milestone = *event->GetCondition(eventAtt->progress);
    // Rewards already stored for this milestone take precedence over the configured ones.
    // wasEarned remembers which were used, because CountMilestone treats the two cases
    // differently.
    const std::optional<std::vector<EventRewardData>> earned = OwedRewards::FindEarned(*eventAtt, eventAtt->progress);
    return Payment{.eventAtt = eventAtt,
                   .onPressed = entry.onPressed,
                   .rewards = earned.value_or(milestone.rewards),
                   .milestone = eventAtt->progress,
                   .target = milestone.time,
                   .canDouble = milestone.canDoubleReward,
                   .wasEarned = earned.has_value()};
}

// A name without a kind leaves the texts and the character as they were.
void GUIQuestRewardPopup::Describe(const Payment& payment) {
    const std::string& name = payment.eventAtt->eventName;
    const EventKind* kind = EventKind::Find(name);
    if (!kind)
        return;

    if (kind->IsQuest()) {
        titleText->SetText(kind->title);
        EventLayout::ShowSentence(*messageText, EventKind::Sentence(kind->rewardTerm, payment.target));
    } else {
        const bool isDaily = name == Const::RM_EVENT_NAME_DAILY_QUESTS;
        titleText->SetText(isDaily ? "DAILY QUESTS" : kind->title);
        EventLayout::ShowSentence(*messageText, isDaily ? "You completed daily quest!" : "You completed a quest!");
    }

    // A prize for reaching a level comes out of the gift box; one for gathering things is cheered by those things.
    const bool isForLevel = !kind->IsQuest() || name == Const::RM_EVENT_NAME_UNLOCK_LEVEL;
    messageText->GetNode().SetActive(isForLevel);
    highlightMessageText->GetNode().SetActive(!isForLevel);
    characterTrans->SetParent(isForLevel ? levelCharacterSpawnTrans : otherCharacterSpawnTrans, Keep::LocalPose)
        .At(0, 0);
    // Level prizes share the character of the unlock-level event, whatever the event's own name.
    EventCharacter::ShowInPopup(*characterAnimation, isForLevel ? Const::RM_EVENT_NAME_UNLOCK_LEVEL : name);
}

// Needs a payment. It runs on show and again after a video, so that the amounts on screen match
// those in the payment.
void GUIQuestRewardPopup::ConfigureGUIRewards() {
    GUIRewardedItem::ShowRewards(*rewardContainer, m_payment->rewards, AmountLabel);
}

Routine GUIQuestRewardPopup::DoShowFirework() {
    // One that was left when the popup last closed.
    if (m_firework)
        m_firework->Destroy();
    // The burst waits for the opening animation, so that it plays over an open popup.
    co_await Seconds{configures.animInTime};
    m_firework = GetNode().AddChild("Firework").SetLocalPosition(kFireworkPosition).SetLocalScale(kFireworkScale);
    m_firework->Add<ParticleSystem>("event_fireworks");
    co_await Seconds{kFireworkSeconds};
    m_firework->Destroy();
}

void GUIQuestRewardPopup::OnAnimationInEnd() {
    GUIBasePopup::OnAnimationInEnd();
    // The exchange reads and sets the flag in one step, so a payment that is shown again is not
    // counted twice.
    if (m_payment && !std::exchange(m_payment->isCounted, true))
        CountMilestone();
}

void GUIQuestRewardPopup::CountMilestone() {
    // Left by a popup whose scene ended under it, or by events that ended before their popup showed.
    OwedRewards::Pay();

    // The quest page may have paid it meanwhile, or, once its event had ended, the line above.
    const EventInstance eventAtt = m_payment->eventAtt;
    const int milestone = m_payment->milestone;
    // Counts only while progress is still the value that was taken. If the rewards had been earned
    // before, they must still be there to take; otherwise someone else has paid them. TakeEarned
    // stands first in the inner test so that an entry stored in the meantime is removed too, even
    // when wasEarned is false.
    if (eventAtt->progress == milestone && (OwedRewards::TakeEarned(*eventAtt, milestone) || !m_payment->wasEarned)) {
        ++eventAtt->progress;
        OwedRewards::Set(m_payment->rewards);
        m_payment->isOwed = true;
        LiveEvents().SaveActivedEvents();
    }

    const Ref<MapController> map = MapController::instance();
    // Away from the map, or in another level mode, the event is not marked as ended here either.
    if (!map || DataManager::SelectedLevelMode() != LevelMode::NORMAL)
        return;
    const EventRemoteData* event = LiveEvents().GetEventByAttribute(eventAtt);
    // Progress is an index into the conditions: with 3 of them it runs from 0 to 2, and 3 means
    // that none is left. An event with a negative duration is not ended here.
    if (event && eventAtt->progress >= event->ConditionCount() && eventAtt->duration >= 0) {
        eventAtt->hasEnded = true;
        MapGUIManager::instance()->HideIconEvent(eventAtt->eventName);
    }
    // Waits for the last queued entry, so the map's events are set up once and not between two
    // payments.
    if (m_remainingEventNameQueue.empty())
        map->ConfigureGameEvents();
}

std::string GUIQuestRewardPopup::Placement() const {
    return AdsConsts::SCREEN_DOUBLE_REWARD_PREFIX + m_payment->eventAtt->eventName;
}

void GUIQuestRewardPopup::WatchVideoToDoubleRewards() {
    if (m_payment)
        m_video.Show(Placement(), [this](bool watched) { HandleOnWatchVideoRewardCompleted(watched); });
}

void GUIQuestRewardPopup::HandleOnWatchVideoRewardCompleted(bool succeed) {
    // Cleared whatever the outcome, so a payment gets one attempt at doubling.
    m_payment->canDouble = false;
    if (succeed) {
        for (EventRewardData& reward : m_payment->rewards)
            reward.amount = Saturating::Multiply(reward.amount, 2);
        // Before the popup has counted the milestone, counting it will owe the doubled amounts.
        if (m_payment->isOwed) {
            // The stored rewards still hold the single amounts, say 30 where the payment now says
            // 60, so they are set again and saved at once.
            OwedRewards::Set(m_payment->rewards);
            PlayerPrefUtils::Save();
        }
    }
    doubleRewardButton->SetActive(false);
    ConfigureGUIRewards();
}

// Collects without waiting for the closing animation. When that ends, OnAnimationOutEnd finds no
// payment left, so the callback gets CONTINUE and not a CLOSE after it.
void GUIQuestRewardPopup::Continue() {
    HidePopup();
    Collect(State::CONTINUE);
}

void GUIQuestRewardPopup::OnAnimationOutEnd() {
    GUIBasePopup::OnAnimationOutEnd();
    // A popup that was only interrupted keeps its payment for the next showing. One that closes
    // for good pays even if Continue was not used.
    if (!WillComeBack())
        Collect(State::CLOSE);
}

void GUIQuestRewardPopup::Collect(State answer) {
    // Emptying m_payment first makes a second call do nothing, and the callback already finds the
    // popup without a payment.
    const std::optional<Payment> payment = std::exchange(m_payment, std::nullopt);
    if (!payment)
        return;
    // The video's handler dereferences m_payment, which is empty by now.
    m_video.Cancel();
    OwedRewards::Pay();
    Invoke(payment->onPressed, answer);
}
