/*
 * One OnShow both changes the streak and displays it. The bar is first set up with the old points,
 * then UpdateStreak applies the win or loss and saves, and the bar moves on to the new points
 * while the labels and boards read the new progress. Setting up the bar after the update would
 * leave it nothing to animate. When the popup has closed for good, the callback given to Configure
 * receives the chosen action.
 */
#include "events/popups/gui_streak_popup.h"

#include "analytics/analytics_helper.h"
#include "core/persistence/data_manager.h"
#include "economy/rewards/rewarded_item_configures.h"
#include "engine/skeleton/skeleton.h"
#include "events/live_events.h"
#include "events/widgets/event_countdown.h"
#include "platform/localization.h"
#include "ui/kit/kit.h"
#include "ui/widgets/gui_custom_mark_progress.h"

namespace {

constexpr float kHolderSize = 60;
// Smaller than the holder by 5 units, so that the holder's background shows around the icon.
constexpr float kBoosterSize = 55;
constexpr float kPauseBeforeProgress = 0.25f;
constexpr float kGlowSeconds = 1;

const char* MessageTerm(GUIStreakPopup::State state) {
    using enum GUIStreakPopup::State;
    return state == WIN ? "streak_grown" : state == LOSE ? "streak_lost" : "streak_explained";
}

} // namespace

// Has to run before the popup is shown, because OnShow and its helpers work on the event attribute
// fetched here.
void GUIStreakPopup::Configure(State state, std::function<void(ActionState)> onAnimationOutEnd) {
    m_state = state;
    m_onAnimationOutEnd = std::move(onAnimationOutEnd);
    m_eventAtt = LiveEvents().GetStreakEventAttribute();
}

void GUIStreakPopup::OnShow() {
    GUIBasePopup::OnShow();
    const EventRemoteData* eventData = LiveEvents().GetEventByAttribute(m_eventAtt);
    if (!eventData) {
        SkipShowing();
        return;
    }
    ConfigureBoosterImages(*eventData);
    ConfigureRemainingTime(m_eventAtt->startTime, m_eventAtt->duration);
    ConfigureProgress(*eventData);
    UpdateStreak(*eventData);
    AnimateProgress();

    currentStreakLevel->SetText(std::to_string(m_eventAtt->progress));
    messageText->SetText(Platform::Translate(MessageTerm(m_state)));
    characterAnimation->Play(m_state == State::LOSE ? "lose" : "popup", true);
    HighlightBoardStreak();
}

// Board i shows milestone i. With fewer milestones than boards, the boards left over are hidden.
void GUIStreakPopup::ConfigureBoosterImages(const EventRemoteData& eventData) {
    for (int i = 0; i < std::ssize(boards); ++i) {
        const Board& board = boards[i];
        const EventConditionData* milestone = eventData.GetCondition(i);
        // OnShow can run more than once, and without this the icons of the earlier showing would
        // stay beside the new ones.
        board.rewardContainer->DestroyChildren();
        board.node->SetActive(milestone != nullptr);
        if (!milestone)
            continue;

        board.targetWinCountText->SetText(std::to_string(milestone->time));
        for (const EventRewardData& reward : milestone->rewards) {
            Image& holder =
                Kit::Icon(*board.rewardContainer, "", {}, kHolderSize).SetSprite(backgroundRewardBoosterSprite);
            const std::string& icon = RewardedItemConfigures::Get().GetRewardedItemByType(reward.name).icon;
            Kit::Icon(holder.GetNode(), icon, {}, kBoosterSize);
        }
    }
}

void GUIStreakPopup::ConfigureRemainingTime(double startTime, double duration) {
    // When the time runs out the popup hides itself only on the map; elsewhere the callback does
    // nothing.
    countdown->Run(startTime, duration, WhileAlive([this] {
                       if (IsOnMap())
                           HideOnceOpen();
                   }));
}

void GUIStreakPopup::ConfigureProgress(const EventRemoteData& eventData) {
    // The leading 0 matches the bar's start in levelProgressArray: points of 3, 5 and 10 become 0,
    // 3, 5, 10, one value for the start and one for each of three boards.
    std::vector<int> points{0};
    points.insert(points.end(), eventData.progressPoints.begin(), eventData.progressPoints.end());
    progressBar->Configure(std::move(points), levelProgressArray, m_eventAtt->progressPoint);
}

void GUIStreakPopup::UpdateStreak(const EventRemoteData& eventData) {
    // The popup is shown anew after another has interrupted it, and the win must count once.
    if (m_state == State::WIN && m_eventAtt->levelStart < DataManager::SelectedLevel()) {
        // With levelStart 11 and level 12 selected, the win adds a point and moves levelStart to
        // 12, so another showing for the same level fails the test above.
        m_eventAtt->AddPoints(1);
        m_eventAtt->levelStart = DataManager::SelectedLevel();
        // The added 1 turns a zero-based milestone into the count that HighlightBoardStreak reads,
        // where 1 lights the first board.
        m_eventAtt->progress = eventData.GetEventProgressByPoint(m_eventAtt->progressPoint) + 1;
    } else if (m_state == State::LOSE) {
        // Repeating a loss gives the same zeros, so this branch needs no guard by level.
        m_eventAtt->progressPoint = 0;
        m_eventAtt->progress = 0;
    } else {
        // Reached in the NORMAL state and by a win that was counted before; neither takes a
        // milestone nor saves.
        return;
    }
    m_eventAtt->TakeCurrentMilestone(eventData);
    LiveEvents().SaveActivedEvents();
}

void GUIStreakPopup::AnimateProgress() {
    // When a counted win is shown again, the bar was already set up with the new points, so the
    // target equals its start.
    if (m_state != State::NORMAL)
        StartRoutine(DoAnimateProgress(m_eventAtt->progressPoint));
}

Routine GUIStreakPopup::DoAnimateProgress(int target) {
    co_await Seconds{configures.animInTime + kPauseBeforeProgress};
    progressBar->UpdateProgress(target);
}

void GUIStreakPopup::HighlightBoardStreak() {
    for (int i = 0; i < std::ssize(boards); ++i) {
        const Board& board = boards[i];
        // With progress 2, the first two boards have passed marks but only the second is
        // highlighted and glows. With 0, none does.
        const bool isReached = i + 1 == m_eventAtt->progress;
        board.image->SetSprite(isReached ? highlightRewardBoardSprite : normalRewardBoardSprite);
        board.mark->SetSprite(i < m_eventAtt->progress ? "events/mark_passed" : "events/mark");
        // The glow loops forever, so the old tween has to end before a new one starts. The alpha
        // is then reset, as the fade may have stopped anywhere.
        Tween::KillAll(board.glow);
        board.glow->GetNode().SetActive(isReached);
        board.glow->SetAlpha(1);
        if (isReached)
            Tween::Fade(board.glow, 0, kGlowSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
    }
}

void GUIStreakPopup::OnAnimationOutEnd() {
    GUIBasePopup::OnAnimationOutEnd();
    // An interruption is not an answer, so the callback waits until the popup closes for good.
    if (!WillComeBack())
        Invoke(m_onAnimationOutEnd, m_actionState);
}

void GUIStreakPopup::Play() {
    Zorvik::Analytics::AnalyticsHelper::Next();
    // Only recorded here; OnAnimationOutEnd passes it on.
    m_actionState = ActionState::NEXT_LEVEL;
    HidePopup();
}

void GUIStreakPopup::Close() {
    m_actionState = ActionState::BACK_TO_MAP;
    HidePopup();
}
