// The popups of the live events, and what follows when each of them closes.
#include "core/logger.h"
#include "core/persistence/data_manager.h"
#include "core/persistence/player_pref_consts.h"
#include "core/persistence/player_pref_utils.h"
#include "events/daily_quest/gui_daily_quest_popup.h"
#include "events/dungeon/gui_dungeon_event_popup.h"
#include "events/event_kind.h"
#include "events/live_events.h"
#include "events/owed_rewards.h"
#include "events/popups/gui_end_event_popup.h"
#include "events/popups/gui_quest_event_popup.h"
#include "events/popups/gui_quest_reward_popup.h"
#include "events/popups/gui_streak_popup.h"
#include "events/popups/unlock_level_rewared_popup.h"
#include "map/hud/popup_queue.h"
#include "map/map_controller.h"
#include "map/nodes/level_select_button_spawner.h"

using namespace Const;

namespace {

// Names the bare bool in the calls below; its negation is passed where a repeated request need not
// get another showing.
constexpr bool kKeepDuplicate = true;

} // namespace

bool MapController::ConfigureGameEvents() {
    Logger::d("Configure Game Events");
    // The counter belongs to this controller, so each visit to the map has its own first pass.
    // Later passes come from HandleEventTimeOver, and clearing the flag there keeps the reminders
    // from being queued twice in one visit.
    if (++m_configureEventsCallCount == 1) {
        // Left by a reward popup whose scene ended under it.
        OwedRewards::Pay();
    } else {
        // The first pass has queued the reminders of this run.
        DataManager::SetFirstTimeOpenMapSession(false);
    }
    // Queued before the loop, so that the player hears of ended events ahead of the running ones.
    ShowEndEventsPopup();

    bool queuedPopup = false;
    std::vector<EventInstance> announced;
    // A copy again, because the calls in the loop save and show events while it runs.
    for (const EventInstance& eventAtt : std::vector(LiveEvents().activeEvents)) {
        // QueueEventPopups dereferences this same lookup without asking, so events that have no
        // configuration must be dropped here.
        if (!LiveEvents().GetEventByAttribute(eventAtt))
            continue;
        // Noted before QueueEventPopups runs, since a reward popup sets hasShown on its own and
        // the event would no longer look new. The unlock level event is left out because its popup
        // depends on the tutorial and not on this flag.
        if (!eventAtt->hasShown && eventAtt->eventName != RM_EVENT_NAME_UNLOCK_LEVEL)
            announced.push_back(eventAtt);
        // The call stands to the left of the || on purpose. The other way round, the first event
        // to return true would keep all later ones from queuing their popups.
        queuedPopup = QueueEventPopups(eventAtt) || queuedPopup;
    }

    // Marked together after the loop, so that one save covers them all.
    for (const EventInstance& eventAtt : announced)
        eventAtt->hasShown = true;
    if (!announced.empty())
        LiveEvents().SaveActivedEvents();
    // A new event counts even if QueueEventPopups returned false for it, as it does for a new hot
    // streak.
    return queuedPopup || !announced.empty();
}

// True if it queued a reward or a quest popup.
bool MapController::QueueEventPopups(const EventInstance& eventAtt) {
    const std::string& name = eventAtt->eventName;
    // Read up front, because ShowEventRewardPopup sets hasShown and the decision to describe a
    // quest further down still needs the old value.
    const bool isNew = !eventAtt->hasShown;
    const bool remind = DataManager::FirstTimeOpenMapSession();
    const bool isRewardDue =
        LiveEvents().GetEventByAttribute(eventAtt)->CanGetReward(eventAtt->progress, eventAtt->progressPoint);

    // The reward is queued before the event's own popup, whose closing starts the tutorial.
    if (name == RM_EVENT_NAME_UNLOCK_LEVEL) {
        if (isRewardDue)
            ShowEventRewardPopup(eventAtt);
        // Closing it runs the tutorial, which the map waits for before it moves. It comes on every visit until the
        // tutorial has run: a game closed under the first reward has paid it, so no reward is due to bring it then.
        if (!m_shownUnlockLevelTutorial)
            ShowUnlockLevelEventPopup();
        return isRewardDue || !m_shownUnlockLevelTutorial;
    }
    // Returns only whether a reward is due. A new event still holds back the next level, through
    // the list of announced ones in ConfigureGameEvents.
    if (name == RM_EVENT_NAME_DAILY_QUESTS) {
        if (isNew)
            ShowDailyQuestPopup();
        if (isRewardDue)
            ShowEventRewardPopup(eventAtt);
        return isRewardDue;
    }

    if (name == RM_EVENT_NAME_HOT_STREAK) {
        if (isNew || remind)
            ShowStreakPopup();
    } else if (name == RM_EVENT_NAME_PIGGY_BANK) {
        if (isNew)
            ShowPiggyBankAnnouncementPopup();
    } else if (name == RM_EVENT_NAME_MONEY_TREE) {
        // The announcement goes first, then the tree itself; each is queued only if the money tree
        // has current data.
        if (isNew) {
            ShowMoneyTreeAnnouncementPopup();
            ShowMoneyTreePopup();
        }
    } else if (EventKind::HasOwnMap(name)) {
        if (isNew)
            ShowDungeonEventPopup(name);
    } else {
        // All remaining events are quests. A new one with a reward due gets just the reward popup,
        // a new one without gets the description, and on the first visit of the session a due
        // reward brings both.
        if (isRewardDue)
            ShowEventRewardPopup(eventAtt);
        // A reward is announcement enough.
        const bool describe = remind || (isNew && !isRewardDue);
        if (describe)
            ShowQuestEventPopup(eventAtt, PopupAction::NORMAL, kKeepDuplicate);
        return isRewardDue || describe;
    }
    // The hot streak, the piggy bank, the money tree and the events with their own map end here. A
    // mere reminder of the streak therefore does not stop DoStart from offering the next level.
    return false;
}

void MapController::HandleEventTimeOver() {
    // The list must be renewed first, as the icons, the upcoming events and the popups below are
    // all built from it. The result of ConfigureGameEvents is dropped, so this path never opens a
    // level popup by itself.
    LiveEvents().ConfigureActiveEvents();
    OwedRewards::PayLapsedMilestones();
    ConfigureEventIcon();
    ConfigureUpComingEvents();
    ConfigureGameEvents();
}

void MapController::OpenNextLevelPopup() {
    // Counts from the highest level and not from the last one played: a player at 12 who replays 5
    // is offered 13.
    OpenLevelPopup(DataManager::GetHighestLevel() + 1);
}

void MapController::ShowEndEventsPopup() {
    Logger::d("Just Ended Events: {}", LiveEvents().justEndedEvents.size());
    // The popup itself says how many showings it still lacks. With 2 missing, two entries of the
    // same name are queued, which is why duplicates are kept; with none, the loop does not run.
    const int missing = Popups().GetScreenByName<GUIEndEventPopup>(POPUP_END_EVENT).MissingShowings();
    for (int i = 0; i < missing; ++i)
        Popups().AddPopup(POPUP_END_EVENT, PopupAction::NORMAL, kKeepDuplicate);
}

void MapController::ShowEventRewardPopup(const EventInstance& eventAtt) {
    // Marks the event as shown and saves only if it was not marked before. This happens even when
    // the check below finds that no further popup is needed.
    if (!std::exchange(eventAtt->hasShown, true))
        LiveEvents().SaveActivedEvents();

    auto& popup = Popups().GetScreenByName<GUIQuestRewardPopup>(POPUP_QUEST_REWARD_EVENT);
    // A second call for the same event, as from a later pass of ConfigureGameEvents, must not add
    // another entry for a reward already on its way.
    if (popup.IsAboutToPay(eventAtt->eventName))
        return;
    popup.ConfigureData(eventAtt->eventName);
    // Runs when the popup reports back, possibly much later, and uses this controller, hence
    // WhileAlive. The tutorial flag and the mode are read at that moment and not when the popup is
    // queued.
    popup.ConfigureDelegates(WhileAlive([this](GUIQuestRewardPopup::State state) {
        if (state != GUIQuestRewardPopup::State::CONTINUE || !m_shownUnlockLevelTutorial)
            return;
        // Continues where the player was: the next level in the normal mode, the quest list in the
        // daily quests. In other modes nothing follows.
        if (DataManager::SelectedLevelMode() == LevelMode::NORMAL)
            OpenNextLevelPopup();
        else if (DataManager::SelectedLevelMode() == LevelMode::DAILY_QUEST)
            ShowDailyQuestPopup();
    }));
    Popups().AddPopup(POPUP_QUEST_REWARD_EVENT, PopupAction::NORMAL, kKeepDuplicate);
}

void MapController::ShowQuestEventPopup(const EventInstance& eventAtt, PopupAction popupAction, bool keepDuplicate) {
    auto& popup = Popups().GetScreenByName<GUIQuestEventPopup>(POPUP_QUEST_EVENT);
    // The popup may turn the request down, and then no entry is added, so that entries and
    // showings stay in step.
    if (!popup.ConfigureData(eventAtt, keepDuplicate))
        return;
    // Only this flag goes into the callback, so the callback does not hold on to the event.
    const bool isUnlockLevel = eventAtt->eventName == RM_EVENT_NAME_UNLOCK_LEVEL;
    popup.ConfigureDelegates(WhileAlive([this, isUnlockLevel](GUIQuestEventPopup::ActionState action) {
        // For the unlock level event, whatever action closes the popup starts the tutorial as long
        // as it has not run. Otherwise only CONTINUE leads on.
        if (isUnlockLevel && !m_shownUnlockLevelTutorial)
            ShowUnlockLevelTutorial();
        else if (action == GUIQuestEventPopup::ActionState::CONTINUE)
            OpenNextLevelPopup();
    }));
    // Every entry has a showing of its own: the showings that wait are those of other entries.
    Popups().AddPopup(POPUP_QUEST_EVENT, popupAction, kKeepDuplicate);
}

void MapController::ShowUnlockLevelTutorial() {
    // Several popups may each ask for the tutorial when they close; one that is running is not
    // started again.
    if (m_levelSpawner->IsShowingTutorial())
        return;
    // The flag is set and saved only at the end, so a game closed halfway gets the popup and the
    // tutorial again on the next visit. Setting m_shownUnlockLevelTutorial also lets LateUpdate
    // accept dragging at once.
    m_levelSpawner->ShowUnlockLevelTutorial(WhileAlive([this] {
        OpenNextLevelPopup();
        PlayerPrefUtils::SetBool(PlayerPrefConsts::SAVE_SHOWN_UNLOCK_LEVEL_TUTORIAL, true);
        PlayerPrefUtils::Save();
        m_shownUnlockLevelTutorial = true;
    }));
}

void MapController::ShowEventPopupByEventName(std::string_view eventName) {
    // Pointers to methods without arguments. Events that are missing here, such as the daily
    // quests or the piggy bank, have no opener, and asking for them does nothing.
    static constexpr std::pair<std::string_view, void (MapController::*)()> kOpeners[] = {
        {RM_EVENT_NAME_SAVE_BABY, &MapController::ShowSaveFlumosEventPopup},
        {RM_EVENT_NAME_SAVE_SQUIRRELS, &MapController::ShowSaveSquirrelsEventPopup},
        {RM_EVENT_NAME_HOT_STREAK, &MapController::ShowStreakPopup},
        {RM_EVENT_NAME_COLLECT_CHESTNUTS, &MapController::ShowCollectChestnutEventPopup},
        {RM_EVENT_NAME_COLLECT_STARS, &MapController::ShowCollectStarsEventPopup},
        {RM_EVENT_NAME_LEVEL_RUSH, &MapController::ShowLevelRushEventPopup},
        {RM_EVENT_NAME_UNLOCK_LEVEL, &MapController::ShowUnlockLevelEventPopup},
        {RM_EVENT_NAME_TREASURE_HUNT, &MapController::ShowTreasureHuntPopup},
        {RM_EVENT_NAME_CLIMB_TREE, &MapController::ShowClimbTreePopup},
        {RM_EVENT_NAME_TOURNAMENT, &MapController::ShowTournamentPopup},
    };
    for (const auto& [name, open] : kOpeners)
        if (name == eventName)
            (this->*open)();
}

void MapController::ShowRunningQuest(const EventInstance& eventAtt, std::string_view nameInLog) {
    // Passes no wish for a duplicate, so ConfigureData can refuse a quest that needs no further
    // showing. The quest branch of QueueEventPopups passes the opposite.
    if (eventAtt)
        ShowQuestEventPopup(eventAtt, PopupAction::NORMAL, !kKeepDuplicate);
    else // The event may have ended since: a plain fact, not a fault.
        Logger::d("{} Event Null", nameInLog);
}

void MapController::ShowUnlockLevelEventPopup() {
    // Closing this popup is what starts the tutorial, through the callback in ShowQuestEventPopup.
    ShowRunningQuest(LiveEvents().GetUnlockLevelEventAttribute(), "Unlock Level");
}

void MapController::ShowSaveFlumosEventPopup() {
    // Like its neighbours, this looks the event up at the moment of the call, so a button left
    // over from an ended event leads only to a line in the log.
    ShowRunningQuest(LiveEvents().GetEventSaveFlumoAttribute(), "Save Flumos");
}

void MapController::ShowSaveSquirrelsEventPopup() {
    ShowRunningQuest(LiveEvents().GetSaveSquirrelsEvent(), "Save Squirrels");
}

void MapController::ShowCollectChestnutEventPopup() {
    ShowRunningQuest(LiveEvents().GetCollectChestnutEvent(), "Collect Chestnut");
}

void MapController::ShowCollectStarsEventPopup() {
    ShowRunningQuest(LiveEvents().GetCollectStarsEvent(), "Collect Stars");
}

void MapController::ShowLevelRushEventPopup() {
    ShowRunningQuest(LiveEvents().GetLevelRushEventAttribute(), "LevelRush");
}

void MapController::ShowStreakPopup() {
    Popups()
        .GetScreenByName<GUIStreakPopup>(POPUP_STREAK)
        .Configure(GUIStreakPopup::State::NORMAL, WhileAlive([this](GUIStreakPopup::ActionState action) {
                       // During the tutorial the button only closes the popup, because the
                       // tutorial offers the level when it ends.
                       if (action == GUIStreakPopup::ActionState::NEXT_LEVEL && m_shownUnlockLevelTutorial)
                           OpenNextLevelPopup();
                   }));
    Popups().AddPopup(POPUP_STREAK);
}

void MapController::ShowDailyQuestPopup() {
    Popups()
        .GetScreenByName<GUIDailyQuestPopup>(POPUP_DAILY_QUEST_EVENT)
        .Configure([](GUIDailyQuestPopup::State state) {
            if (state == GUIDailyQuestPopup::State::CLOSE)
                OpenNextLevelPopup();
        });
    Popups().AddPopup(POPUP_DAILY_QUEST_EVENT);
}

void MapController::ShowPiggyBankAnnouncementPopup() {
    Popups().AddPopup(POPUP_PIGGY_BANK_ANNOUNCEMENT);
}

void MapController::ShowDungeonEventPopup(std::string_view eventName) {
    const EventInstance eventAtt = LiveEvents().GetEventAttributeByName(eventName);
    if (!eventAtt) {
        // The event may have ended since: a plain fact, not a fault.
        Logger::d("{} Event Null", eventName);
        return;
    }
    // Queued only if the popup accepts the event.
    if (Popups().GetScreenByName<GUIDungeonEventPopup>(POPUP_DUNGEON_EVENT).Configure(eventAtt))
        Popups().AddPopup(POPUP_DUNGEON_EVENT, PopupAction::NORMAL, kKeepDuplicate);
}

void MapController::ShowTreasureHuntPopup() {
    // These three fix the name so that the table in ShowEventPopupByEventName can point to them.
    ShowDungeonEventPopup(RM_EVENT_NAME_TREASURE_HUNT);
}

void MapController::ShowClimbTreePopup() {
    ShowDungeonEventPopup(RM_EVENT_NAME_CLIMB_TREE);
}

void MapController::ShowTournamentPopup() {
    ShowDungeonEventPopup(RM_EVENT_NAME_TOURNAMENT);
}

void MapController::ShowRewardsIfWinLevel(const std::vector<EventRewardData>& rewards) {
    // The rewards are handed over before the popup is queued, so that it has its content whenever
    // its turn comes. The list has the form that WinPreview collects.
    Popups().GetScreenByName<UnlockLevel_Rewared_Popup>(POPUP_UNLOCK_REWARDED).Configure(rewards);
    Popups().AddPopup(POPUP_UNLOCK_REWARDED);
}
