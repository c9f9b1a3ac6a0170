/*
 * Runs the popup after a won level: it reveals the stars, fills the piggy bank, shows event
 * progress and reports what the player does next. Configure reads the result from the running
 * game, and OnShow starts DoAnimate, which plays the reveal in sequence. Until the reveal, quest
 * scroller and piggy bank have all finished, IsAnimating keeps the buttons from acting. A choice
 * is stored by Choose and reaches the callback in OnAnimationOutEnd; a growing streak makes that
 * choice by itself.
 */
#include "level_ui/results/gui_win_popup.h"

#include "analytics/analytics_helper.h"
#include "board/flow/game_manager.h"
#include "board/grid/board_logic.h"
#include "board/level/level_data.h"
#include "board/turn/board_manager.h"
#include "board/view/board_spawner.h"
#include "core/audio/sound_manager.h"
#include "core/localization_key_consts.h"
#include "core/persistence/data_manager.h"
#include "core/remote_config/remote_config_manager.h"
#include "core/utils.h"
#include "economy/piggy_bank/gui_piggy_bank_collect_coin.h"
#include "economy/rewards/rewarded_item_configures.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "events/event_remote_configures.h"
#include "events/progress/gui_quest_scroller.h"
#include "level_ui/bars/gui_3_boosters_group.h"
#include "level_ui/level_ui_order.h"
#include "level_ui/results/gui_win_content_animation.h"
#include "level_ui/results/result_popup_parts.h"
#include "platform/localization.h"
#include "tutorial/gui_mini_tutorial_popup.h"
#include "ui/kit/buttons.h"

#include <algorithm>

namespace {

using Zorvik::Analytics::AnalyticsHelper;

constexpr const char* kAnalyticsScreen = "game_complete";
// Up to here the player is led on from level to level.
constexpr int kLastGuidedLevel = 3;

// With two stars and a new record, the reveal ends 0.25 + 2 * 0.4 + 0.5 + 0.2 = 1.75 seconds after
// the slide-in, frame steps aside.
constexpr float kPauseBeforeStars = 0.25f;
constexpr float kStarSeconds = 0.4f;
constexpr float kStarStartScale = 2.2f;
constexpr float kStarBurstSeconds = 2.5f;
constexpr float kBadgeSeconds = 0.5f;
constexpr float kBadgeStartScale = 1.5f;
constexpr float kPauseAfterReveal = 0.2f;

constexpr Vec2 kBubblePlace{0, 100};
constexpr float kBubbleScale = 0.9f;
constexpr float kBubbleGrowSeconds = 0.5f;
constexpr float kBubbleStaySeconds = 10;

// The hand reaches up from below and to the right, so that it covers neither the quest above the button nor the
// bubble's words below it.
constexpr Vec2 kHandOffset{1.85f, -2.45f};
constexpr float kHandDegrees = -20;
constexpr float kHandGrowSeconds = 0.5f;
constexpr float kHandStaySeconds = 30;

EventRemoteConfigures& Events() {
    return RemoteConfigManager::Instance().EventConfigures();
}

bool IsNormalLevel() {
    return DataManager::SelectedLevelMode() == LevelMode::NORMAL;
}

} // namespace

void GUIWinPopup::Configure(std::function<void(ActionState)> onAnimationOutEnd) {
    m_onAnimationOutEnd = std::move(onAnimationOutEnd);

    const Ref<Zorvik::GameManager> game = Zorvik::GameManager::s_Instance();
    const Ref<BoardLogic> logic = game->Board()->Logic();
    const float score = logic->ScoreHandler().CurrentScore();
    // The fraction is cut off, not rounded: 1234.9 becomes 1234.
    m_score = static_cast<int>(score);
    // Capped because DoAnimate uses the count to index the stars and their effects.
    m_gainedStars = std::min(logic->GetCurrentGainedStars(), kStarCount);
    // The leftover balls add to the score shown but not to the one kept, so only the kept best tells a record.
    m_CanShowHighscore =
        DataManager::GetHighestScoreByLevel(DataManager::SelectedLevel()) > game->BestScoreBeforePlay();
    // Not in OnShow, which runs again after an interruption: the stars fill the bank once.
    m_piggyBankCollectCoin->Configure(m_gainedStars);
    m_guiWinContentAnimation->Configure(game->Board()->GetLevelData()->targetBallType);

    if (IsNormalLevel()) {
        const EventInstance streak = Events().GetStreakEventByLevel(DataManager::SelectedLevel());
        m_eventStreakData = Events().GetEventByAttribute(streak);
        // The streak is kept only when its data was found, so later code checks the streak alone
        // before it uses the data.
        m_eventStreakAtt = m_eventStreakData ? streak : nullptr;
    }
}

void GUIWinPopup::OnShow() {
    GUIBasePopup::OnShow();
    // Set before LateUpdate is called below, which locks the buttons through it.
    m_state = State::ANIMATING;
    m_actionState = ActionState::NONE;

    m_scoreText->SetText(Zorvik::Utils::FormatScore(m_score));
    ResultPopup::ShowLevelTitle(*m_levelText);
    // On normal levels 1 to 3 there is no close button; from level 4 on, and in the other modes,
    // there is.
    m_closeButton->SetActive(!IsNormalLevel() || DataManager::SelectedLevel() > kLastGuidedLevel);
    m_highscoreBadge->GetNode().SetActive(false);
    ConfigureGUIStreakReward();
    ConfigureRewardProgress();

    for (const Ref<Image>& star : m_stars)
        star->SetEnabled(false);
    StartRoutine(DoAnimate(m_gainedStars));
    // Called by hand so that the buttons are locked at once instead of at the next frame's update.
    LateUpdate();
}

void GUIWinPopup::ConfigureGUIStreakReward() {
    // Only an exactly full streak shows its rewards here; a shorter one is passed on by
    // AnimateCompleted.
    const bool isComplete = m_eventStreakAtt && m_eventStreakAtt->progress == m_eventStreakData->ConditionCount();
    m_streakRewardGroup->SetActive(isComplete);
    if (!isComplete)
        return;

    m_streakLevelText->SetText(std::to_string(m_eventStreakAtt->progress));
    std::vector<Sprite> icons;
    for (const EventRewardData& reward : m_eventStreakAtt->rewards)
        icons.push_back(Sprite::Load(RewardedItemConfigures::Get().GetRewardedItemByType(reward.name).icon));
    m_streakRewardController->Configure(icons);

    // The popup is shown anew after another has interrupted it, and the win must count once.
    if (std::exchange(m_eventStreakAtt->levelStart, DataManager::SelectedLevel()) != DataManager::SelectedLevel()) {
        // With levelStart at 7 and level 12 selected, the exchange yields 7 and the point is
        // added. On a second showing it yields 12, and nothing is added.
        m_eventStreakAtt->AddPoints(1);
        Events().SaveActivedEvents();
    }
}

void GUIWinPopup::ConfigureRewardProgress() {
    const std::vector<EventInstance> rows = ResultPopup::EventsOfMode(DataManager::SelectedLevelMode());
    // One claimable row is enough to turn the button into a claim button. A row whose event data
    // is not found counts as not claimable.
    m_canClaimReward = std::ranges::any_of(rows, [](const EventInstance& row) {
        const EventRemoteData* event = Events().GetEventByAttribute(row);
        return event && event->CanGetReward(row->progress, row->progressPoint);
    });
    m_questScroller->GetNode().SetActive(!rows.empty());
    m_questScroller->Configure(rows);
    ConfigureClaimButton(m_canClaimReward);
}

void GUIWinPopup::ConfigureClaimButton(bool canShowClaim) {
    using namespace LocalizationKeyConsts;
    m_continueButtonText->SetFont(Platform::Translate(NORMAL_FONT))
        .SetText(Platform::Translate(canShowClaim ? BUTTON_CLAIM : BUTTON_NEXT));
}

void GUIWinPopup::OnAnimationInEnd() {
    GUIBasePopup::OnAnimationInEnd();
    if (m_questScroller->GetNode().IsActiveSelf())
        m_questScroller->Animate();
}

Routine GUIWinPopup::DoAnimate(int starsGained) {
    // The routine starts in OnShow, before the slide-in, so the slide-in time has to be waited out
    // as well.
    co_await Seconds{configures.animInTime + kPauseBeforeStars};
    for (int star = 0; star < starsGained; ++star) {
        ScaleStar(*m_stars[star]);
        m_starsEffect[star]->Play();
        ShowEarningStarEffect(m_stars[star]->GetNode().Position());
        SoundManager::Instance().PlayWinStar(star);
        // As long as the star's own tween, so each star lands before the next appears.
        co_await Seconds{kStarSeconds};
    }

    m_piggyBankCollectCoin->GetNode().SetActive(true);
    m_piggyBankCollectCoin->Animate();
    if (m_CanShowHighscore)
        co_await DoShowHighscore();
    co_await Seconds{kPauseAfterReveal};

    // Must precede the loop below: IsAnimating also tests this state, so the loop would otherwise
    // never end.
    m_state = State::DONE;
    // Started before the wait, so the hints may appear while the scroller or the piggy bank is
    // still moving.
    ConfigureTutorial();
    while (IsAnimating())
        co_await NextFrame{};
    AnimateCompleted();
}

void GUIWinPopup::ScaleStar(Image& star) {
    star.SetEnabled(true);
    // The star is enlarged first and then shrinks to its normal size, as if dropped onto the
    // popup.
    Tween::Scale(star.GetNode().SetLocalScale(kStarStartScale), 1, kStarSeconds).SetEase(Ease::InBack);
}

void GUIWinPopup::ShowEarningStarEffect(Vec2 position) {
    BoardSpawner& spawner = BoardSpawner::Instance();
    spawner.DespawnAfterDelay(spawner.SpawnOutsidePool(PrefabManager::GuiEarningStarWinPopupParticle, position),
                              kStarBurstSeconds);
}

Routine GUIWinPopup::DoShowHighscore() {
    const Ref<Node> badge = m_highscoreBadge->GetNode().SetActive(true).SetLocalScale(kBadgeStartScale);
    m_highscoreBadge->SetAlpha(0);
    Tween::Sequence(this)
        .Append(Tween::Scale(badge, 1, kBadgeSeconds))
        .Join(Tween::Fade(m_highscoreBadge, 1, kBadgeSeconds));
    // Equals the length of the joined scale and fade, so the burst and the sound come as the badge
    // lands.
    co_await Seconds{kBadgeSeconds};

    BoardSpawner::Instance().PlayEffect(PrefabManager::GuiEarningStarParticle, badge->Position());
    SoundManager::Instance().PlayHighScore();
}

bool GUIWinPopup::IsAnimating() const {
    // The two tests differ on purpose. A scroller that was never started does not block, as only
    // ANIMATING counts, whereas a piggy bank that has not started yet does block, since anything
    // but COMPLETED counts.
    if (m_questScroller->AnimateState() == GUIQuestScroller::State::ANIMATING)
        return true;
    if (m_piggyBankCollectCoin->AnimationState() != GUIPiggyBankCollectCoin::State::COMPLETED)
        return true;
    return m_state == State::ANIMATING;
}

// Every frame, as the scroller and the piggy bank end on their own.
void GUIWinPopup::LateUpdate() {
    const bool isReady = !IsAnimating();
    for (const Ref<Button>& button : m_buttons)
        Kit::SetReady(*button, isReady);
}

void GUIWinPopup::AnimateCompleted() {
    m_piggyBankCollectCoin->GetNode().SetActive(false);
    // A streak that is still growing has its own popup, which takes over from here.
    if (m_eventStreakAtt && m_eventStreakAtt->progress < m_eventStreakData->ConditionCount())
        Choose(ActionState::STREAK);
}

void GUIWinPopup::ConfigureTutorial() {
    // Hints appear on the guided levels, and later on only when there is a reward to claim.
    if (!m_canClaimReward && DataManager::SelectedLevel() > kLastGuidedLevel)
        return;
    StartRoutine(DoShowMiniTutorial());
    StartRoutine(DoShowHand());
}

Routine GUIWinPopup::DoShowMiniTutorial() {
    using namespace LocalizationKeyConsts;
    // Gives the popup a short rest before the bubble grows, stays for 10 seconds and shrinks
    // again.
    co_await Seconds{kBubbleGrowSeconds};
    Node& bubble = m_miniTutorialPopup->GetNode().SetActive(true).SetLocalScale(0);
    m_miniTutorialPopup->Configure(
        kBubblePlace, Platform::Translate(m_canClaimReward ? WIN_TUTORIAL_CLICK_CLAIM : WIN_TUTORIAL_CLICK_NEXT));
    Tween::Scale(bubble, kBubbleScale, kBubbleGrowSeconds);

    co_await Seconds{kBubbleStaySeconds};
    co_await Tween::Scale(bubble, 0, kBubbleGrowSeconds);
    m_miniTutorialPopup->GetNode().SetActive(false);
}

Routine GUIWinPopup::DoShowHand() {
    BoardSpawner& spawner = BoardSpawner::Instance();
    // The popup can be shown more than once, so the hand of an earlier showing is removed before a
    // new one is spawned.
    spawner.Despawn(m_handAnimation);
    m_handAnimation =
        spawner.SpawnOutsidePool(PrefabManager::HandAnimation, m_continueButtonTrans->Position() + kHandOffset);
    m_handAnimation->SetLocalScale(0).SetLocalRotation(kHandDegrees);
    m_handAnimation->Get<Skeleton>()->SetSorting(Engine::SortingLayer::UI, LevelUiOrder::kHand);
    Tween::Scale(m_handAnimation, 1, kHandGrowSeconds);

    co_await Seconds{kHandStaySeconds};
    co_await Tween::Scale(m_handAnimation, 0, kHandGrowSeconds);
    BoardSpawner::Instance().Despawn(m_handAnimation);
}

void GUIWinPopup::OnAnimationOut() {
    GUIBasePopup::OnAnimationOut();
    // The hand is hidden as soon as the popup starts to leave; removing it is left to DoShowHand.
    if (m_handAnimation)
        m_handAnimation->SetActive(false);
}

void GUIWinPopup::OnAnimationOutEnd() {
    GUIBasePopup::OnAnimationOutEnd();
    // When interrupted, the callback is held back, because the popup will be shown again and
    // OnShow resets the action.
    if (!ResultPopup::WasInterrupted(*this))
        Invoke(m_onAnimationOutEnd, m_actionState);
}

void GUIWinPopup::Replay() {
    Engine::Log::Debug("Pressed Replay");
    // Checked here too, so a press that arrives during the reveal is neither counted in the
    // analytics nor acted on.
    if (IsAnimating())
        return;
    AnalyticsHelper::Replay(kAnalyticsScreen);
    Choose(ActionState::REPLAY);
}

void GUIWinPopup::GoToNextLevel() {
    Engine::Log::Debug("Pressed Continue");
    if (IsAnimating())
        return;
    AnalyticsHelper::Next();
    Choose(ActionState::NEXT_LEVEL);
}

void GUIWinPopup::BackToMap() {
    if (IsAnimating())
        return;
    AnalyticsHelper::Back(kAnalyticsScreen);
    Choose(ActionState::BACK_TO_MAP);
}

void GUIWinPopup::Choose(ActionState action) {
    // Stored before hiding, as OnAnimationOutEnd passes it on. AnimateCompleted comes here
    // directly, without a button press.
    m_actionState = action;
    HideAllPopups();
}
