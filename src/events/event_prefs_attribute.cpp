/*
 * Turns event instances into text records and back, and keeps an instance's points and current
 * milestone up to date. The numbers of a record are read strictly in sequence, so the writer and
 * the reader must agree on the order of the fields. Priority, rewards and action are not part of a
 * record and have to be filled in from the event's configuration after reading.
 */
#include "events/event_prefs_attribute.h"

#include "core/const.h"
#include "core/saturating.h"
#include "core/text_parsing.h"
#include "events/event_remote_data.h"

#include <fmt/format.h>

#include <utility>

namespace {

/// Hands out the numbers of a record one by one and remembers whether any of them was missing or unreadable.
class FieldReader {
public:
    explicit FieldReader(std::string_view record) : m_fields(TextParsing::Split(record, '_')) {}

    int Int() { return Take(TextParsing::ParseInt); }
    double Real() { return Take(TextParsing::ParseDouble); }
    // A field that is absent reads as 0 and leaves the record intact, but one that is present and
    // unreadable still spoils it.
    int OptionalInt() { return m_next < m_fields.size() ? Int() : 0; }
    bool IsIntact() const { return m_isIntact; }

private:
    // A failed read yields zero and clears the flag for good. Callers can therefore read all their
    // fields in a row and ask IsIntact() once at the end.
    template <class T>
    T Take(std::optional<T> (*parse)(std::string_view)) {
        const std::optional<T> value = m_next < m_fields.size() ? parse(m_fields[m_next++]) : std::nullopt;
        m_isIntact = m_isIntact && value.has_value();
        return value.value_or(T{});
    }

    std::vector<std::string> m_fields;
    std::size_t m_next = 0;
    bool m_isIntact = true;
};

/// Both stored forms begin with the same five fields.
EventPrefsAttribute ReadLeadingFields(std::string_view eventName, FieldReader& fields) {
    EventPrefsAttribute instance;
    instance.eventName = eventName;
    instance.triggeredLevel = fields.Int();
    instance.levelStart = fields.Int();
    instance.startTime = fields.Real();
    instance.duration = fields.Real();
    instance.progress = fields.Int();
    return instance;
}

} // namespace

void EventPrefsAttribute::TakeCurrentMilestone(const EventRemoteData& event) {
    // A streak enjoys the milestone that it has reached; every other event works towards the next one.
    const bool isReachedStreak = eventName == Const::RM_EVENT_NAME_HOT_STREAK && progress >= 1;
    // With progress 2, a streak takes the milestone at index 1, which it has reached, while
    // another event takes the one at index 2.
    const EventConditionData* milestone = event.GetCondition(isReachedStreak ? progress - 1 : progress);
    rewards = milestone ? milestone->rewards : std::vector<EventRewardData>{};
    action = milestone ? milestone->action : "";
}

void EventPrefsAttribute::AddPoints(int points) {
    progressPoint = Saturating::AddToCounter(progressPoint, points);
}

// For an event X the result looks like "X:12_11_1700000000_86400_1_7_1": trigger level, level
// start, start time, duration, progress, points, shown. Fifteen significant digits keep
// present-day times in whole seconds exact.
std::string EventPrefsAttribute::ToRecord() const {
    return fmt::format("{}:{}_{}_{:.15g}_{:.15g}_{}_{}_{}", eventName, triggeredLevel, levelStart, startTime, duration,
                       progress, progressPoint, hasShown ? 1 : 0);
}

std::optional<EventPrefsAttribute> EventPrefsAttribute::FromRecord(std::string_view record) {
    // Only the part after the first colon is split at underscores, so the event name itself may
    // contain them.
    const std::size_t colon = record.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;

    FieldReader fields(record.substr(colon + 1));
    EventPrefsAttribute instance = ReadLeadingFields(record.substr(0, colon), fields);
    instance.progressPoint = fields.Int();
    instance.hasShown = fields.Int() == 1;
    return fields.IsIntact() ? std::optional(instance) : std::nullopt;
}

std::vector<std::pair<std::string, EventPrefsAttribute>>
EventPrefsAttribute::FromStoredRecords(std::string_view stored) {
    std::vector<std::pair<std::string, EventPrefsAttribute>> instances;
    for (std::string& record : TextParsing::Split(stored, '|')) {
        // The instance holds its own copy of the name, so the record's text can be moved into the
        // pair afterwards.
        if (std::optional<EventPrefsAttribute> instance = FromRecord(record))
            instances.emplace_back(std::move(record), std::move(*instance));
    }
    return instances;
}

std::optional<EventPrefsAttribute> EventPrefsAttribute::FromLegacyRecord(std::string_view eventName,
                                                                         std::string_view record) {
    FieldReader fields(record);
    EventPrefsAttribute instance = ReadLeadingFields(eventName, fields);
    // Here the points come last, after the two flags, whereas FromRecord reads them before the
    // shown flag.
    instance.hasShown = fields.OptionalInt() == 1;
    instance.hasEnded = fields.OptionalInt() == 1;
    instance.progressPoint = fields.OptionalInt();
    return fields.IsIntact() ? std::optional(instance) : std::nullopt;
}
