/*
 * Runs the life cycle of live events on top of the remote configuration and the preferences.
 * Configured events are first grouped by name, trigger level and priority; after that, stored
 * instances are loaded, finished ones are moved to the ended lists, and new ones start according
 * to the player's highest level. Events with a priority of 0 or more compete for a single running
 * tier, while the independent group starts regardless of it. The groups hold pointers into
 * `configures`, so that vector must not be resized or replaced once they are built. Changes to a
 * running instance last only if the active events are saved.
 */
#include "events/event_remote_configures.h"

#include "core/array_extensions.h"
#include "core/logger.h"
#include "core/persistence/data_manager.h"
#include "core/persistence/player_pref_utils.h"
#include "core/text_parsing.h"
#include "core/utils.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

using ArrayExtensions::Contains;

namespace {

constexpr int kNoTier = -1;
// Only tiers from this one upward start the rest of their group. An event of priority 0 can take
// the free tier, but brings no others of its priority with it.
constexpr int kFirstSharedTier = 1;
constexpr std::size_t kMaxUpComingEvents = 3;

// Besides the display order, this list decides which ended lists are loaded. A kind missing from
// it would forget its ended levels at the next run and could start again at one of them.
constexpr std::string_view kKindsInDisplayOrder[] = {
    Const::RM_EVENT_NAME_PIGGY_BANK,    Const::RM_EVENT_NAME_MONEY_TREE,     Const::RM_EVENT_NAME_HOT_STREAK,
    Const::RM_EVENT_NAME_SAVE_BABY,     Const::RM_EVENT_NAME_SAVE_SQUIRRELS, Const::RM_EVENT_NAME_COLLECT_CHESTNUTS,
    Const::RM_EVENT_NAME_COLLECT_STARS, Const::RM_EVENT_NAME_CLIMB_TREE,     Const::RM_EVENT_NAME_TREASURE_HUNT,
    Const::RM_EVENT_NAME_TOURNAMENT,    Const::RM_EVENT_NAME_LEVEL_RUSH,     Const::RM_EVENT_NAME_UNLOCK_LEVEL,
    Const::RM_EVENT_NAME_DAILY_QUESTS,
};

std::string EndedListKey(std::string_view eventName) {
    return fmt::format("ids_ended_event_{}", eventName);
}

std::string Describe(const EventPrefsAttribute& instance) {
    return fmt::format("{} : level {}: progress {} : progress point: {}", instance.eventName, instance.triggeredLevel,
                       instance.progress, instance.progressPoint);
}

// Builds an instance that nobody else holds yet. It becomes a running one only when the caller
// puts it into the active list; the look-ahead uses the same function for instances that are
// merely shown.
EventInstance NewInstance(const EventRemoteData& event, int triggerLevel, int levelStart) {
    auto instance = std::make_shared<EventPrefsAttribute>();
    instance->eventName = event.name;
    instance->priority = event.priority;
    instance->triggeredLevel = triggerLevel;
    // An event with levels of its own numbers them from 1.
    instance->levelStart = Zorvik::Utils::IsSpecialQuestEvent(event.name) ? 0 : levelStart;
    instance->startTime = Zorvik::Utils::GetTimeUTCInSecond();
    instance->duration = event.duration;
    if (event.name == Const::RM_EVENT_NAME_UNLOCK_LEVEL) {
        // Its milestones are level numbers, and those already behind the player count as paid.
        instance->progressPoint = levelStart;
        // The lookup gives the index of a milestone, and adding one makes it a count. With
        // milestones at levels 20, 40 and 60 and the player at 45, two are behind, so progress has
        // to be 2.
        instance->progress = event.GetEventProgressByPoint(levelStart) + 1;
    }
    // This has to follow the change of progress above, because progress selects the milestone
    // whose rewards are copied.
    instance->TakeCurrentMilestone(event);
    return instance;
}

/// Completes a stored instance with what the store does not hold.
void Restore(EventPrefsAttribute& instance, const EventRemoteData& event) {
    // The configuration may have fewer milestones now than when the record was written. A stored
    // progress of 5 with 3 milestones becomes 3, which counts as completed for every kind but the
    // hot streak.
    instance.progress = std::clamp(instance.progress, 0, event.ConditionCount());
    instance.progressPoint = std::max(instance.progressPoint, 0);
    instance.priority = event.priority;
    instance.TakeCurrentMilestone(event);
}

/// Adds an instance to a list that holds one per kind. It replaces the one there if its trigger level is better.
template <class IsBetter>
bool Offer(std::vector<EventInstance>& instances, EventInstance candidate, IsBetter isBetter) {
    const auto rival = std::ranges::find(instances, candidate->eventName, &EventPrefsAttribute::eventName);
    if (rival != instances.end()) {
        // With std::less, a candidate at level 30 loses to a rival at 20, and one at 10 replaces
        // it. Equal levels keep the one already there.
        if (!isBetter(candidate->triggeredLevel, (*rival)->triggeredLevel))
            return false;
        // The winner is appended rather than put in the rival's place, so the list does not keep
        // its order of first arrival.
        instances.erase(rival);
    }
    instances.push_back(std::move(candidate));
    return true;
}

} // namespace

void EventRemoteConfigures::ConfigureAndSortAvailableEvents() {
    for (EventRemoteData& event : configures) {
        if (event.state == 0)
            continue;
        m_availableEvents.push_back(&event);
        // The point thresholds are gathered in a plain list of their own, in the order of the
        // milestones.
        for (const EventConditionData& milestone : event.conditions)
            event.progressPoints.push_back(milestone.time);
    }
    // Sorting before the grouping below lets each group inherit the ascending priority. Events of
    // equal priority stay in the order of the remote text.
    std::ranges::stable_sort(m_availableEvents, {}, &EventRemoteData::priority);

    for (const EventRemoteData* event : m_availableEvents) {
        m_sortedByNameEvents[event->name].push_back(event);
        m_sortedByPriorityEvents[event->priority].push_back(event);
        for (const int level : event->triggerLevels) {
            m_sortedByLevelEvents[level].push_back(event);
            m_sortedLevelIndexByName[event->name].push_back(level);
        }
    }
    // Several events may share a name, so their levels arrive event by event: 10 and 30 from one,
    // then 20 from another. The binary search in FindHighestValidTriggeredLevelEvent needs them
    // ascending.
    for (auto& [name, levels] : m_sortedLevelIndexByName)
        std::ranges::sort(levels);

    for (const std::string_view kind : kKindsInDisplayOrder) {
        std::vector<int> levels = TextParsing::ParseIntList(PlayerPrefUtils::GetString(EndedListKey(kind)));
        // GetHighestLevelOfEndedEvent takes the last entry for the highest, so the loaded levels
        // have to be ascending.
        std::ranges::sort(levels);
        m_endedEventsDictionary[std::string(kind)] = std::move(levels);
    }
}

void EventRemoteConfigures::ConfigureActiveEvents() {
    LoadActivedEvents();
    HandleJustEndedEvents();

    // The tier is read only after finished instances are gone; otherwise an event that has just
    // run out would still block a new tier.
    int tier = RunningTier();
    const int highestLevel = DataManager::GetHighestLevel();
    StartEventsOfTier(EventRemoteData::kIndependent, highestLevel);
    if (tier == kNoTier) {
        // With no tier running, one event is chosen to lead, and its priority becomes the tier. If
        // the leader has priority 2, the other due events of priority 2 join it below, and its own
        // kind is skipped there because it is already active.
        if (const EventInstance leader = FindHighestValidTriggeredLevelEvent(highestLevel)) {
            activeEvents.push_back(leader);
            tier = leader->priority;
        }
    }
    if (tier >= kFirstSharedTier)
        StartEventsOfTier(tier, highestLevel);

    SortActivedEventsByEventNamePriority();
    SaveActivedEvents();
    for (const EventInstance& instance : activeEvents)
        Logger::d("Activating Event: {} : priority: {}", Describe(*instance), instance->priority);
}

std::vector<EventInstance> EventRemoteConfigures::FindUpComingEvents() const {
    const int runningTier = RunningTier();
    // While no tier is running, the look-ahead assumes the first shared one.
    const int tier = runningTier == kNoTier ? kFirstSharedTier : runningTier;
    if (TierGroup(tier).empty())
        return {};

    const int highestLevel = DataManager::GetHighestLevel();
    std::vector<EventInstance> upComing;
    for (const int priority : {tier, EventRemoteData::kIndependent}) {
        for (const EventRemoteData* event : TierGroup(priority)) {
            if (CheckIfActivedEventsContain(event->name) || event->name == Const::RM_EVENT_NAME_DAILY_QUESTS)
                continue;
            for (const int level : event->triggerLevels) {
                // Levels already reached are passed over. With trigger levels 15 and 40 and a
                // highest level of 20, the event is offered at 40, and the loop stops once an
                // offer is accepted.
                if (level > highestLevel && Offer(upComing, NewInstance(*event, level, highestLevel), std::less{}))
                    break;
            }
        }
    }

    // Where trigger levels are equal, events of the tier stay ahead of independent ones, because
    // the tier was searched first.
    std::ranges::stable_sort(upComing, {}, &EventPrefsAttribute::triggeredLevel);
    for (const EventInstance& instance : upComing)
        Logger::d("Up Coming Event: {} : priority: {}", Describe(*instance), instance->priority);
    // Taking the smaller of the two sizes matters, since resizing a shorter list to three would
    // fill it up with null instances.
    upComing.resize(std::min(upComing.size(), kMaxUpComingEvents));
    return upComing;
}

void EventRemoteConfigures::SaveActivedEvents() const {
    std::vector<std::string> records;
    for (const EventInstance& instance : activeEvents)
        records.push_back(instance->ToRecord());
    // Records kept from the last load are written back unchanged behind the running ones, so
    // saving does not lose them.
    records.insert(records.end(), m_keptRecords.begin(), m_keptRecords.end());

    // Creating the key retires the legacy keys, which an incomplete configuration had no means to read.
    if (isComplete || !records.empty() || PlayerPrefUtils::HasKey(PlayerPrefConsts::SAVE_ACTIVE_EVENTS))
        PlayerPrefUtils::SetString(PlayerPrefConsts::SAVE_ACTIVE_EVENTS, fmt::to_string(fmt::join(records, "|")));
    PlayerPrefUtils::Save();
}

void EventRemoteConfigures::SaveEndedEvents() const {
    // Levels 10 and 30 are stored as "10,30", each kind under its own key.
    for (const auto& [kind, levels] : m_endedEventsDictionary)
        PlayerPrefUtils::SetString(EndedListKey(kind), fmt::to_string(fmt::join(levels, ",")));
    PlayerPrefUtils::Save();
}

// This only records the end and stores it; an instance that is still in the active list stays
// there.
void EventRemoteConfigures::AddEndedEvent(const std::string& eventName, int triggeredLevel) {
    MarkEnded(eventName, triggeredLevel);
    SaveEndedEvents();
}

const EventRemoteData* EventRemoteConfigures::GetEventByAttribute(const EventPrefsAttribute& eventAtt) const {
    // A name alone does not identify an event, since a kind may be configured several times with
    // different trigger levels. Name and trigger level together do, and if two events match, the
    // one with the lower priority number is found first.
    const auto found = std::ranges::find_if(m_availableEvents, [&](const EventRemoteData* event) {
        return event->name == eventAtt.eventName && Contains(event->triggerLevels, eventAtt.triggeredLevel);
    });
    return found == m_availableEvents.end() ? nullptr : *found;
}

const EventRemoteData* EventRemoteConfigures::GetFirstEventByEventName(std::string_view eventName) const {
    const auto found = m_sortedByNameEvents.find(eventName);
    // A name enters the map together with its first event, so the list is not empty here. Its
    // front is the event with the lowest priority number.
    return found == m_sortedByNameEvents.end() ? nullptr : found->second.front();
}

EventInstance EventRemoteConfigures::GetEventAttributeByName(std::string_view eventName) const {
    const auto found = std::ranges::find(activeEvents, eventName, &EventPrefsAttribute::eventName);
    return found == activeEvents.end() ? nullptr : *found;
}

EventInstance EventRemoteConfigures::GetStreakEventByLevel(int level) const {
    const auto found = std::ranges::find_if(activeEvents, [level](const EventInstance& instance) {
        return instance->eventName == Const::RM_EVENT_NAME_HOT_STREAK && instance->levelStart < level;
    });
    return found == activeEvents.end() ? nullptr : *found;
}

bool EventRemoteConfigures::CheckIfActivedEventsContain(std::string_view eventName) const {
    return GetEventAttributeByName(eventName) != nullptr;
}

bool EventRemoteConfigures::CheckIfIsEndedEvent(std::string_view eventName, int triggeredLevel) const {
    const auto found = m_endedEventsDictionary.find(eventName);
    return found != m_endedEventsDictionary.end() && Contains(found->second, triggeredLevel);
}

int EventRemoteConfigures::GetHighestLevelOfEndedEvent(std::string_view eventName) const {
    const auto found = m_endedEventsDictionary.find(eventName);
    return found == m_endedEventsDictionary.end() || found->second.empty() ? -1 : found->second.back();
}

void EventRemoteConfigures::LoadActivedEvents() {
    std::vector<EventInstance> previous = std::exchange(activeEvents, {});
    // The absence of the key marks a save that still has one key per instance. Once the key
    // exists, even with an empty value, the old keys are no longer read.
    const bool isLegacy = !PlayerPrefUtils::HasKey(PlayerPrefConsts::SAVE_ACTIVE_EVENTS);
    for (EventPrefsAttribute& stored : isLegacy ? ReadLegacyInstances() : ReadStoredInstances()) {
        // A popup may be holding the instance, and what it changes later must still reach the store.
        const auto same = std::ranges::find_if(previous, [&](const EventInstance& old) {
            // An instance that has been matched is moved out of the old list and leaves a null
            // behind, hence the test before its fields are read.
            return old && old->eventName == stored.eventName && old->triggeredLevel == stored.triggeredLevel;
        });
        // The stored values then overwrite the whole object, whether reused or new. Changes made
        // to a running instance but not saved before a reload are lost here.
        activeEvents.push_back(same != previous.end() ? std::move(*same) : std::make_shared<EventPrefsAttribute>());
        *activeEvents.back() = std::move(stored);
    }
}

std::vector<EventPrefsAttribute> EventRemoteConfigures::ReadStoredInstances() {
    // The kept records are collected afresh on each read; without this, a second load would save
    // them twice.
    m_keptRecords.clear();
    std::vector<EventPrefsAttribute> instances;
    const std::string stored = PlayerPrefUtils::GetString(PlayerPrefConsts::SAVE_ACTIVE_EVENTS);
    for (auto& [record, instance] : EventPrefsAttribute::FromStoredRecords(stored)) {
        const EventRemoteData* event = GetEventByAttribute(instance);
        // With a complete configuration, an unmatched record is simply left out and vanishes from
        // the store at the next save.
        if (!event) {
            if (!isComplete)
                m_keptRecords.push_back(std::move(record));
            continue;
        }

        Restore(instance, *event);
        if (event->name == Const::RM_EVENT_NAME_DAILY_QUESTS && instance.progress < event->ConditionCount()) {
            // The quest page reads its rewards from the milestones themselves.
            instance.rewards.clear();
            instance.action.clear();
            instance.levelStart = 0;
        }
        instances.push_back(std::move(instance));
    }
    return instances;
}

std::vector<EventPrefsAttribute> EventRemoteConfigures::ReadLegacyInstances() const {
    std::vector<EventPrefsAttribute> instances;
    for (const EventRemoteData* event : m_availableEvents) {
        for (const int level : event->triggerLevels) {
            // Old saves hold no list of their instances, so each configured pair of name and
            // trigger level is tried: event X at level 20 is looked up as "event_X_20". An empty
            // text lacks the required fields and gives no instance.
            const std::string record = PlayerPrefUtils::GetString(fmt::format("event_{}_{}", event->name, level));
            std::optional<EventPrefsAttribute> instance = EventPrefsAttribute::FromLegacyRecord(event->name, record);
            if (!instance || instance->hasEnded)
                continue;
            Restore(*instance, *event);
            instances.push_back(std::move(*instance));
        }
    }
    return instances;
}

void EventRemoteConfigures::HandleJustEndedEvents() {
    const double now = Zorvik::Utils::GetTimeUTCInSecond();
    // The loop walks over a copy because it erases from the active list on the way. It also keeps
    // each instance alive after its removal.
    const std::vector<EventInstance> lastToFirst(activeEvents.rbegin(), activeEvents.rend());
    for (const EventInstance& instance : lastToFirst) {
        const EventRemoteData* event = GetEventByAttribute(instance);
        // A negative duration skips the completion test too, so such an instance stays active here
        // even with all milestones paid.
        if (!event || instance->duration < 0)
            continue;

        // An instance started at 1000 with a duration of 600 still runs at 1600 and is over at
        // 1601.
        const bool isTimedOut = now - instance->startTime > instance->duration;
        if (isTimedOut) {
            // Only a timeout is queued for announcement; an instance that was merely completed
            // leaves without an entry.
            justEndedEvents.push_back(instance);
            Logger::d("Ended Event: {}", Describe(*instance));
        }
        // For a streak, progress equal to the number of milestones means that it has reached the
        // last one and goes on enjoying it, so only time ends it.
        const bool isCompleted =
            event->name != Const::RM_EVENT_NAME_HOT_STREAK && instance->progress >= event->ConditionCount();
        if (isCompleted)
            Logger::d("Completed Event: {}", Describe(*instance));

        if (isTimedOut || isCompleted) {
            std::erase(activeEvents, instance);
            MarkEnded(instance->eventName, instance->triggeredLevel);
        }
    }
    // The sizes differ only if something was erased, so the ended lists are not rewritten without
    // a change.
    if (activeEvents.size() != lastToFirst.size())
        SaveEndedEvents();
}

void EventRemoteConfigures::MarkEnded(const std::string& eventName, int triggeredLevel) {
    // The check keeps a level from being listed twice. The index operator creates the list for a
    // kind that has none yet.
    if (!CheckIfIsEndedEvent(eventName, triggeredLevel))
        m_endedEventsDictionary[eventName].push_back(triggeredLevel);
}

int EventRemoteConfigures::RunningTier() const {
    for (const EventInstance& instance : activeEvents) {
        const EventRemoteData* event = GetEventByAttribute(instance);
        // Instances with a negative priority do not occupy the tier, and those without a
        // configured event are ignored. The first one left decides for all.
        if (event && event->priority >= 0)
            return event->priority;
    }
    return kNoTier;
}

const EventRemoteConfigures::EventList& EventRemoteConfigures::TierGroup(int priority) const {
    // The function returns a reference, so an unknown priority needs an empty list that outlives
    // the call.
    static const EventList kNone;
    const auto found = m_sortedByPriorityEvents.find(priority);
    return found == m_sortedByPriorityEvents.end() ? kNone : found->second;
}

bool EventRemoteConfigures::CanStartAt(const EventRemoteData& event, int triggerLevel) const {
    // A kind moves only upward: after an end at level 30, a trigger level of 20 is refused and 40
    // is allowed. With nothing ended the bound is -1.
    return triggerLevel > GetHighestLevelOfEndedEvent(event.name) && !CheckIfIsEndedEvent(event.name, triggerLevel);
}

void EventRemoteConfigures::StartEventsOfTier(int priority, int highestPlayedLevel) {
    // The whole list is found before it is inserted, so events of one kind compete by trigger
    // level rather than the first one blocking the others as already active.
    const std::vector<EventInstance> started = FindValidEventsWithPriority(priority, highestPlayedLevel);
    activeEvents.insert(activeEvents.end(), started.begin(), started.end());
}

std::vector<EventInstance> EventRemoteConfigures::FindValidEventsWithPriority(int priority,
                                                                              int highestPlayedLevel) const {
    const auto isAhead = [highestPlayedLevel](int level) { return level > highestPlayedLevel; };
    std::vector<EventInstance> due;
    for (const EventRemoteData* event : TierGroup(priority)) {
        if (CheckIfActivedEventsContain(event->name))
            continue;

        // Of several trigger levels that have been passed, only the last one starts an instance.
        const auto firstAhead = std::ranges::find_if(event->triggerLevels, isAhead);
        if (firstAhead == event->triggerLevels.begin())
            continue;
        // With trigger levels 10, 20 and 40 and a highest level of 25, the first one ahead is 40,
        // so 20 is used. This relies on the levels being in ascending order. If 20 has already
        // ended, there is no fallback to 10.
        const int level = *std::prev(firstAhead);
        if (CanStartAt(*event, level))
            Offer(due, NewInstance(*event, level, highestPlayedLevel), std::greater{});
    }
    return due;
}

EventInstance EventRemoteConfigures::FindHighestValidTriggeredLevelEvent(int highestPlayedLevel) const {
    std::vector<int> lastReachedLevels;
    for (const auto& [name, levels] : m_sortedLevelIndexByName) {
        // A trigger level equal to the highest level counts as reached: with levels 10, 20 and 40
        // and the player at 20, the search stops at 40 and gives 20. A kind whose levels are all
        // ahead contributes none.
        const auto firstAhead = std::ranges::upper_bound(levels, highestPlayedLevel);
        if (firstAhead != levels.begin())
            lastReachedLevels.push_back(*std::prev(firstAhead));
    }
    // Descending order makes the most recently reached trigger level the first to be tried.
    std::ranges::sort(lastReachedLevels, std::greater{});

    for (const int level : lastReachedLevels) {
        // The level is sure to be in the map, as both indexes were filled from the same trigger
        // levels. Among events at one level, the lowest priority number is tried first.
        for (const EventRemoteData* event : m_sortedByLevelEvents.at(level)) {
            if (event->priority >= 0 && CanStartAt(*event, level))
                return NewInstance(*event, level, highestPlayedLevel);
        }
    }
    return nullptr;
}

void EventRemoteConfigures::SortActivedEventsByEventNamePriority() {
    // Everything before `front` is already in place. For each kind found, its instance is swapped
    // into that slot: daily quest, streak, stars becomes streak, daily quest, stars and then
    // streak, stars, daily quest. Kinds that are not in the list end up behind the others.
    auto front = activeEvents.begin();
    for (const std::string_view kind : kKindsInDisplayOrder) {
        const auto found = std::ranges::find(activeEvents, kind, &EventPrefsAttribute::eventName);
        if (found != activeEvents.end())
            std::iter_swap(front++, found);
    }
}
