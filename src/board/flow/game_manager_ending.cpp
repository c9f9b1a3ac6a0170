// The end of a level: its bookkeeping, its celebration or regret, and the popup that decides where to go.
#include "board/flow/game_manager.h"

#include "ads/ads_consts.h"
#include "ads/ads_manager_all.h"
#include "analytics/analytics_helper.h"
#include "board/cannon/cannon_manager.h"
#include "board/flow/time_counter.h"
#include "board/grid/board_logic.h"
#include "board/level/level_data.h"
#include "board/turn/board_manager.h"
#include "core/audio/sound_manager.h"
#include "core/persistence/data_manager.h"
#include "core/persistence/player_pref_consts.h"
#include "core/persistence/player_pref_utils.h"
#include "core/persistence/user_type_handler.h"
#include "core/remote_config/records/rewarded_video_configures.h"
#include "core/remote_config/remote_config_manager.h"
#include "core/reply.h"
#include "core/utils.h"
#include "economy/triggers/action_trigger_manager.h"
#include "events/event_remote_configures.h"
#include "events/owed_rewards.h"
#include "level_ui/board_gui_manager.h"
#include "platform/device.h"

#include <utility>

namespace Zorvik {

namespace {

using Analytics::AnalyticsHelper;
using Zorvik::Board::TaskState;

constexpr float kPauseBeforeLosePopup = 1;
constexpr float kPauseBeforeWinSplash = 0.5f;

// False as well when there is no ads manager. ShowAds() is reached only after this has returned
// true, which is why it uses the instance without testing it.
bool IsAdLoaded(const std::string& screen) {
    const Ref<AdsManager_All> ads = AdsManager_All::Instance();
    return ads && ads->IsAdsLoadedByScreen(screen);
}

// A level counts towards an event once, and only if it lies beyond the last level that did.
bool ClaimLevel(const EventInstance& event, int level) {
    // With 7 stored in levelStart, level 7 is refused, while level 8 is accepted and stored in its
    // place. An empty event is refused too, so callers need not test for one.
    if (!event || event->levelStart >= level)
        return false;
    event->levelStart = level;
    return true;
}

} // namespace

// Only changes the state; Update() acts on it. During start-up, or once the level has ended either
// way, the call does nothing, so a win and a loss from the same turn cannot both take effect.
void GameManager::Win() {
    if (m_State == GameState::Playing)
        m_State = GameState::Win;
}

void GameManager::Lose() {
    if (m_State == GameState::Playing)
        m_State = GameState::Lose;
}

void GameManager::LoseGame() {
    // The exchange marks the ending as begun and tells in the same step whether it had begun
    // before, so of the calls that arrive frame after frame only the first starts the routine.
    // WinGame() shares the same flag.
    if (std::exchange(m_TaskState, TaskState::Working) == TaskState::Idle)
        StartRoutine(DoLoseGame());
}

void GameManager::WinGame() {
    if (std::exchange(m_TaskState, TaskState::Working) == TaskState::Idle)
        StartRoutine(DoWinGame());
}

int GameManager::Score() const {
    return static_cast<int>(m_Board->Logic()->ScoreHandler().CurrentScore());
}

// The loss is booked before the first wait, so it counts even if the player leaves during the
// pause or the popups.
Routine GameManager::DoLoseGame() {
    const int shots = m_Cannon->ShootedBallCount();
    AnalyticsHelper::GameOver(shots, Score(), m_Board->Logic()->GetCurrentGainedStars(), m_TimeCounter->TimePlayed());
    ActionTriggerManager::Instance().HandleLose();
    m_UserTypeHandler->HandleGameComplete(UserTypeHandler::GameState::LOSE, DataManager::SelectedLevel(), shots);

    co_await Seconds{kPauseBeforeLosePopup};
    SoundManager::Instance().PlayFailed();
    if (RemoteConfigManager::Instance().EventConfigures().GetStreakEventAttribute()) {
        // A Reply is passed to the popup as its callback and then awaited, which holds this
        // routine until the popup answers. The answer itself is not read here: after a loss the
        // streak popup only has to close before the lose popup follows.
        const Reply<GUIStreakPopup::ActionState> closed;
        m_Board->Display()->ShowStreakPopup(GUIStreakPopup::State::LOSE, closed);
        co_await closed;
    }
    co_await ShowingLosePopup();
}

Routine GameManager::ShowingLosePopup() {
    const std::string booster =
        RemoteConfigManager::Instance().RewardedVideoConfigures().GetBoosterVideoRewardedByScreen(
            AdsConsts::SCREEN_RETRY_WITH_BOOSTER, DataManager::SelectedLevel(), DataManager::SelectedLevelMode());
    // The video is offered only if a booster is configured for this screen, level and mode and its
    // ad is ready to show.
    const bool canWatchVideo = !booster.empty() && IsAdLoaded(AdsConsts::SCREEN_RETRY_WITH_BOOSTER);

    const Reply<GUILosePopup::Action> choice;
    m_Board->Display()->ShowLosePopup(canWatchVideo, choice);
    co_await choice;

    switch (choice.Get()) {
    case GUILosePopup::Action::REPLAY:
        // A plain replay does not reload the scene from here. It opens the level's info popup, and
        // this routine ends.
        ShowLevelInfoPopup();
        break;
    case GUILosePopup::Action::REPLAY_WITH_BOOSTER:
        ReplayWithBooster();
        break;
    case GUILosePopup::Action::BACK_TO_MAP:
        // Asked at the moment of leaving, so an ad that finished loading while the popup was open
        // is still shown.
        if (IsAdLoaded(AdsConsts::SCREEN_CLOSE_GAME_OVER))
            co_await ShowAds(AdsConsts::SCREEN_CLOSE_GAME_OVER);
        BackToMap();
        break;
    }
}

// Plays the win in strict order: bookkeeping, leftover balls, splash, a possible ad, popup. Each
// part starts only when the one before has answered.
Routine GameManager::DoWinGame() {
    // Before the leftover balls are fired: their points are only for show.
    RecordWin();

    const Reply<> cleaned;
    m_Cannon->CleanAmmo(cleaned);
    co_await cleaned;
    m_Cannon->StopEffects();
    co_await Seconds{kPauseBeforeWinSplash};

    const Reply<> splashed;
    m_Board->Display()->ShowSplashWinMessage(m_Board->GetLevelData()->targetBallType, splashed);
    co_await splashed;

    // This ad comes between the splash and the popup. A second one, for another screen, may follow
    // when the player goes back to the map.
    if (IsAdLoaded(AdsConsts::SCREEN_WIN))
        co_await ShowAds(AdsConsts::SCREEN_WIN);
    co_await ShowingWinPopup();
}

// Triggers, user type, analytics and events hear of a win in any mode; only the saved map progress
// is kept to the normal one.
void GameManager::RecordWin() {
    const int level = DataManager::SelectedLevel();
    const int shots = m_Cannon->ShootedBallCount();
    const int stars = m_Board->Logic()->GetCurrentGainedStars();

    ActionTriggerManager::Instance().HandleWin();
    m_UserTypeHandler->HandleGameComplete(UserTypeHandler::GameState::WIN, level, shots);

    // Quests and events number their levels from 1 too, and must not overwrite or unlock the map's.
    if (DataManager::SelectedLevelMode() == LevelMode::NORMAL) {
        DataManager::SetHighestPlayedLevel(level);
        DataManager::SaveLevelData(level, stars, Score());
        // The preference turns from 0 to 1 at the first win of level 1, so winning it again
        // changes nothing here.
        if (level == 1 && PlayerPrefUtils::GetInt(PlayerPrefConsts::SAVE_FIRST_TIME_WIN_LEVEL01_RECEIVE_GIFT) == 0) {
            PlayerPrefUtils::SetInt(PlayerPrefConsts::SAVE_FIRST_TIME_WIN_LEVEL01_RECEIVE_GIFT, 1);
            PlayerPrefUtils::Save();
        }
    }

    AnalyticsHelper::Win(shots, Score(), stars, m_TimeCounter->TimePlayed());
    AnalyticsHelper::SetUserProperty("max_level_complete", std::to_string(DataManager::GetHighestLevel()));
    HandleEventsAndQuests();
}

// Works in three passes: the switch gives points according to the mode and collects the events it
// touched in `counted`, the loop looks for milestones among those, and the save comes last.
void GameManager::HandleEventsAndQuests() {
    EventRemoteConfigures& events = RemoteConfigManager::Instance().EventConfigures();
    const BoardLogic& logic = *m_Board->Logic();
    const int level = DataManager::SelectedLevel();

    std::vector<EventInstance> counted;
    const auto addPoints = [level, &counted](const EventInstance& event, int points) {
        // The level is claimed even when `points` is 0. A level without chestnuts thus still moves
        // the chestnut event's levelStart on, and cannot be counted for it later.
        if (ClaimLevel(event, level)) {
            event->AddPoints(points);
            counted.push_back(event);
        }
    };
    // A level has a single target type, so of the three events that use this at most one gets more
    // than 0 points.
    const auto saved = [&logic](BallType type) {
        return logic.LevelInfo().targetBallType == type ? logic.TargetSavedAmount() : 0;
    };

    switch (DataManager::SelectedLevelMode()) {
    case LevelMode::NORMAL:
        addPoints(events.GetEventSaveFlumoAttribute(), saved(BallType::QuestFlumo));
        addPoints(events.GetSaveSquirrelsEvent(), saved(BallType::QuestSquirrel));
        addPoints(events.GetCollectChestnutEvent(), saved(BallType::QuestCollectBall));
        addPoints(events.GetCollectStarsEvent(), logic.GetCurrentGainedStars());
        addPoints(events.GetLevelRushEventAttribute(), 1);
        if (const EventInstance unlock = events.GetUnlockLevelEventAttribute(); ClaimLevel(unlock, level)) {
            // Progress is set here and not added up: winning level 25 makes it 25, however many
            // levels were played on the way.
            unlock->progressPoint = level;
            counted.push_back(unlock);
        }
        break;
    case LevelMode::DAILY_QUEST:
        if (const EventInstance quest = events.GetDailyQuestEvent()) {
            // A replay of a quest that is won already must not complete the ones after it.
            const EventRemoteData* quests = events.GetEventByAttribute(quest);
            // levelStart plays no part for daily quests; whether the present quest can already be
            // rewarded decides instead. Without configured data the point is given.
            if (!quests || !quests->CanGetReward(quest->progress, quest->progressPoint))
                quest->AddPoints(1);
            // Outside the test above, so a replayed quest renews the time as well.
            quest->startTime = Utils::GetTimeUTCInSecond();
            counted.push_back(quest);
        }
        break;
    case LevelMode::TREASURE_HUNT:
        addPoints(events.GetTreasureHuntEvent(), 1);
        break;
    case LevelMode::CLIMB_TREE:
        addPoints(events.GetClimbTreeEvent(), 1);
        break;
    case LevelMode::TOURNAMENT:
        addPoints(events.GetTournamentEvent(), 1);
        break;
    }

    // A milestone reached while the event runs is the player's even if the event ends before its popup shows.
    for (const EventInstance& event : counted) {
        // An event without configured data has no milestones to check and is passed over.
        if (const EventRemoteData* configured = events.GetEventByAttribute(event))
            OwedRewards::Earn(*event, *configured);
    }
    // Saved after both the switch and the loop, so that points, claimed levels and quest times are
    // written together.
    events.SaveActivedEvents();
}

Routine GameManager::ShowingWinPopup() {
    using Choice = GUIWinPopup::ActionState;
    SoundManager::Instance().PlayWin();
    // Only the way back to the map can show this ad; a replay or the next level goes on without
    // it.
    const bool hasClosingAd = IsAdLoaded(AdsConsts::SCREEN_CLOSE_GAME_COMPLETE);

    const Reply<Choice> winChoice;
    m_Board->Display()->ShowWinPopup(winChoice);
    co_await winChoice;
    Choice choice = winChoice.Get();

    // The streak popup's answer takes the place of the first choice, so STREAK followed by
    // NEXT_LEVEL goes on exactly as if NEXT_LEVEL had been picked at once.
    if (choice == Choice::STREAK) {
        const Reply<GUIStreakPopup::ActionState> streakChoice;
        m_Board->Display()->ShowStreakPopup(GUIStreakPopup::State::WIN, streakChoice);
        co_await streakChoice;
        if (streakChoice.Get() == GUIStreakPopup::ActionState::NEXT_LEVEL)
            choice = Choice::NEXT_LEVEL;
        else if (streakChoice.Get() == GUIStreakPopup::ActionState::BACK_TO_MAP)
            choice = Choice::BACK_TO_MAP;
    }

    if (choice == Choice::REPLAY) {
        Replay();
    } else if (choice == Choice::NEXT_LEVEL) {
        GoToNextLevel();
    } else if (choice == Choice::BACK_TO_MAP) {
        if (hasClosingAd)
            co_await ShowAds(AdsConsts::SCREEN_CLOSE_GAME_COMPLETE);
        BackToMap();
    }
}

// `screen` is taken by value because the routine suspends, and a reference to a caller's temporary
// string might not outlive that.
Routine GameManager::ShowAds(std::string screen) {
    const Ref<AdsManager_All> ads = AdsManager_All::Instance();
    // An ad that was loaded when the popup opened may be gone by now, and would never report that it closed.
    const bool mustWait = Platform::Device::OperatingSystemName() == "ios" && ads->IsAdsLoadedByScreen(screen);
    ads->ShowAdsByScreen(screen);
    // On other systems than iOS the routine goes on as soon as the ad has been asked for.
    if (mustWait) {
        const Reply<> closed;
        // Earlier listeners are dropped first, so that a close resumes only the routine now
        // waiting.
        ads->onClosedInterstitial.Clear();
        ads->onClosedInterstitial.Connect(this, closed);
        co_await closed;
    }
}

} // namespace Zorvik
