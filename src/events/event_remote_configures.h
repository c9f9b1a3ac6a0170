#pragma once

#include "core/const.h"
#include "events/event_prefs_attribute.h"
#include "events/event_remote_data.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The live-event engine: decides which configured events run, ends those that are over, looks ahead to the next ones
/// and keeps all of it in the preferences. It counts no points: the level and the popups change the instances.
class EventRemoteConfigures {
public:
    /// Every configured event, in the order of the remote text.
    std::vector<EventRemoteData> configures;

    /// False when the remote text was empty or broke off. A stored instance that finds no event is then kept in the
    /// store for a later run, rather than dropped as withdrawn.
    bool isComplete = false;

    /// The running instances in display order. An instance stays the same object for as long as it runs.
    std::vector<EventInstance> activeEvents;

    /// Instances that ran out of time and whose end has not been announced yet.
    std::vector<EventInstance> justEndedEvents;

    /// Groups the events that are switched on and loads the ended lists. Call once `configures` is filled.
    void ConfigureAndSortAvailableEvents();

    /// Reloads the stored instances, ends those that are over, starts those that are due, and saves.
    void ConfigureActiveEvents();

    /// At most three instances that would start next, soonest first. They are neither running nor stored.
    std::vector<EventInstance> FindUpComingEvents() const;

    void SaveActivedEvents() const;
    void SaveEndedEvents() const;
    void AddEndedEvent(const std::string& eventName, int triggeredLevel);

    /// The event that an instance belongs to, or null.
    const EventRemoteData* GetEventByAttribute(const EventPrefsAttribute& eventAtt) const;
    const EventRemoteData* GetEventByAttribute(const EventInstance& eventAtt) const {
        return eventAtt ? GetEventByAttribute(*eventAtt) : nullptr;
    }
    const EventRemoteData* GetFirstEventByEventName(std::string_view eventName) const;

    EventInstance GetEventAttributeByName(std::string_view eventName) const;

    /// The running streak, if that level has not counted towards it yet.
    EventInstance GetStreakEventByLevel(int level) const;

    bool CheckIfActivedEventsContain(std::string_view eventName) const;
    bool CheckIfIsEndedEvent(std::string_view eventName, int triggeredLevel) const;

    /// -1 when no instance of the kind has ended.
    int GetHighestLevelOfEndedEvent(std::string_view eventName) const;

    EventInstance GetCollectChestnutEvent() const {
        return GetEventAttributeByName(Const::RM_EVENT_NAME_COLLECT_CHESTNUTS);
    }
    EventInstance GetCollectStarsEvent() const { return GetEventAttributeByName(Const::RM_EVENT_NAME_COLLECT_STARS); }
    EventInstance GetSaveSquirrelsEvent() const { return GetEventAttributeByName(Const::RM_EVENT_NAME_SAVE_SQUIRRELS); }
    EventInstance GetDailyQuestEvent() const { return GetEventAttributeByName(Const::RM_EVENT_NAME_DAILY_QUESTS); }
    EventInstance GetTreasureHuntEvent() const { return GetEventAttributeByName(Const::RM_EVENT_NAME_TREASURE_HUNT); }
    EventInstance GetClimbTreeEvent() const { return GetEventAttributeByName(Const::RM_EVENT_NAME_CLIMB_TREE); }
    EventInstance GetTournamentEvent() const { return GetEventAttributeByName(Const::RM_EVENT_NAME_TOURNAMENT); }
    EventInstance GetPiggyBankEvent() const { return GetEventAttributeByName(Const::RM_EVENT_NAME_PIGGY_BANK); }
    EventInstance GetMoneyTreeEvent() const { return GetEventAttributeByName(Const::RM_EVENT_NAME_MONEY_TREE); }
    EventInstance GetStreakEventAttribute() const { return GetEventAttributeByName(Const::RM_EVENT_NAME_HOT_STREAK); }
    EventInstance GetEventSaveFlumoAttribute() const { return GetEventAttributeByName(Const::RM_EVENT_NAME_SAVE_BABY); }
    EventInstance GetLevelRushEventAttribute() const {
        return GetEventAttributeByName(Const::RM_EVENT_NAME_LEVEL_RUSH);
    }
    EventInstance GetUnlockLevelEventAttribute() const {
        return GetEventAttributeByName(Const::RM_EVENT_NAME_UNLOCK_LEVEL);
    }

private:
    using EventList = std::vector<const EventRemoteData*>;
    template <class Value>
    using ByName = std::map<std::string, Value, std::less<>>;

    void LoadActivedEvents();
    std::vector<EventPrefsAttribute> ReadStoredInstances();
    std::vector<EventPrefsAttribute> ReadLegacyInstances() const;
    void HandleJustEndedEvents();
    void MarkEnded(const std::string& eventName, int triggeredLevel);
    int RunningTier() const;
    const EventList& TierGroup(int priority) const;
    bool CanStartAt(const EventRemoteData& event, int triggerLevel) const;
    void StartEventsOfTier(int priority, int highestPlayedLevel);
    std::vector<EventInstance> FindValidEventsWithPriority(int priority, int highestPlayedLevel) const;
    EventInstance FindHighestValidTriggeredLevelEvent(int highestPlayedLevel) const;
    void SortActivedEventsByEventNamePriority();

    // These point into `configures`, and all list their events by ascending priority.
    EventList m_availableEvents;
    ByName<EventList> m_sortedByNameEvents;
    std::map<int, EventList> m_sortedByLevelEvents;
    std::map<int, EventList> m_sortedByPriorityEvents;

    ByName<std::vector<int>> m_sortedLevelIndexByName;
    ByName<std::vector<int>> m_endedEventsDictionary;
    std::vector<std::string> m_keptRecords;
};
