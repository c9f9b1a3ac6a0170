/*
 * Runs the popup after a lost level, from its setup to the choice reported to its owner. Configure
 * stores the callback and picks the buttons, OnShow fills in either the quest rows or the event
 * map progress, and OnAnimationInEnd animates whichever is visible. Each choice goes through
 * Choose, which stores the action and hides the popup; OnAnimationOutEnd then hands that action to
 * the callback. Event progress is changed while showing, not when the player chooses.
 */
#include "level_ui/results/gui_lose_popup.h"

#include "ads/ads_consts.h"
#include "analytics/analytics_helper.h"
#include "core/persistence/data_manager.h"
#include "core/persistence/player_pref_consts.h"
#include "core/persistence/player_pref_utils.h"
#include "core/remote_config/remote_config_manager.h"
#include "events/dungeon/gui_dungeon_progress_controller.h"
#include "events/event_remote_configures.h"
#include "events/progress/gui_quest_scroller.h"
#include "level_ui/results/booster_video_offer.h"
#include "level_ui/results/result_popup_parts.h"

namespace {

using Zorvik::Analytics::AnalyticsHelper;

constexpr const char* kAnalyticsScreen = "game_over";

// In these events one lost level loses the whole chain.
bool IsChain(LevelMode mode) {
    return mode == LevelMode::TREASURE_HUNT || mode == LevelMode::CLIMB_TREE;
}

// These modes show their progress in the dungeon controller instead of the quest scroller.
bool HasEventMap(LevelMode mode) {
    return IsChain(mode) || mode == LevelMode::TOURNAMENT;
}

// A new player is led through the first two levels before the map is offered.
bool MayLeave() {
    if (DataManager::SelectedLevelMode() != LevelMode::NORMAL)
        return true;
    // On levels 1 and 2 the close button stays hidden while the matching preference is still 0.
    switch (DataManager::SelectedLevel()) {
    case 1:
        return PlayerPrefUtils::GetInt(PlayerPrefConsts::SAVE_FIRST_TIME_WIN_LEVEL01_NEXTLV02) != 0;
    case 2:
        return PlayerPrefUtils::GetInt(PlayerPrefConsts::SAVE_FIRST_TIME_WIN_LEVEL02_NEXTLV03) != 0;
    default:
        return true;
    }
}

} // namespace

void GUILosePopup::Configure(bool canRetryWithBooster, std::function<void(Action)> onAnimationOutEnd) {
    m_onAnimationOutEnd = std::move(onAnimationOutEnd);
    ResultPopup::ShowLevelTitle(*m_levelIdText);
    m_closeButton->SetActive(MayLeave());

    if (canRetryWithBooster)
        m_retryWithBooster->Show();
    else
        m_retryWithBooster->Hide();

    // Losing a chain level leaves nothing to replay, so the okay button, which leads to the map,
    // takes the place of replay.
    const bool isChain = IsChain(DataManager::SelectedLevelMode());
    m_replayButton->SetActive(!isChain);
    m_okayButton->SetActive(isChain);
}

void GUILosePopup::OnShow() {
    GUIBasePopup::OnShow();
    ConfigureRewardProgress();
    ConfigureDungeonProgress();
}

void GUILosePopup::ConfigureRewardProgress() {
    const LevelMode mode = DataManager::SelectedLevelMode();
    // Event map modes get an empty list on purpose, which hides the scroller here and leaves the
    // space to ConfigureDungeonProgress.
    const auto rows = HasEventMap(mode) ? std::vector<EventInstance>{} : ResultPopup::EventsOfMode(mode);
    m_questScroller->GetNode().SetActive(!rows.empty());
    m_questScroller->Configure(rows);
}

void GUILosePopup::ConfigureDungeonProgress() {
    const LevelMode mode = DataManager::SelectedLevelMode();
    const std::vector<EventInstance> running = ResultPopup::EventsOfMode(mode);
    if (!HasEventMap(mode) || running.empty())
        return;

    // The reference is const, but the event behind it can still be written, which the reset below
    // relies on.
    const EventInstance& event = running.front();
    // Must come before the reset. With progressPoint at 3 in a chain event, the controller gets 3
    // as its start and then sees 0 in Configure; a tournament keeps its points.
    m_dungeonProgressController->ConfigureStartPoint(event->progressPoint);
    if (IsChain(mode)) {
        event->levelStart = 0;
        event->progressPoint = 0;
        RemoteConfigManager::Instance().EventConfigures().SaveActivedEvents();
    }
    m_dungeonProgressController->GetNode().SetActive(true);
    m_dungeonProgressController->Configure(event, QuestItemProgressAction::ANIMATE_FROM_LAST);
}

void GUILosePopup::OnAnimationInEnd() {
    GUIBasePopup::OnAnimationInEnd();
    if (m_questScroller->GetNode().IsActiveSelf())
        m_questScroller->Animate();
    if (m_dungeonProgressController->GetNode().IsActiveSelf())
        m_dungeonProgressController->Animate();
}

void GUILosePopup::OnAnimationOutEnd() {
    GUIBasePopup::OnAnimationOutEnd();
    // An interrupted popup is not finished: the callback must wait until the popup closes for
    // good.
    if (ResultPopup::WasInterrupted(*this))
        return;
    m_video.Cancel();
    Invoke(m_onAnimationOutEnd, m_action);
}

void GUILosePopup::BackToMap() {
    AnalyticsHelper::Back(kAnalyticsScreen);
    Choose(Action::BACK_TO_MAP);
}

void GUILosePopup::Replay() {
    AnalyticsHelper::Replay(kAnalyticsScreen);
    Choose(Action::REPLAY);
}

void GUILosePopup::ReplayWithBooster() {
    m_video.Show(AdsConsts::SCREEN_RETRY_WITH_BOOSTER,
                 [this](bool watched) { HandleOnWatchVideoRewardThenReplay(watched); });
}

void GUILosePopup::HandleOnWatchVideoRewardThenReplay(bool succeed) {
    // Without a watched video nothing happens, so the popup stays open and the other choices
    // remain.
    if (succeed)
        Choose(Action::REPLAY_WITH_BOOSTER);
}

// The action has to be stored before hiding, because OnAnimationOutEnd reads it later.
void GUILosePopup::Choose(Action action) {
    m_video.Cancel();
    m_action = action;
    HidePopup();
}
