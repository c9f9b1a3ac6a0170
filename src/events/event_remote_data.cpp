/*
 * Looks up an event's milestones by index and by points, relying on `conditions` being sorted by
 * `time`, ascending.
 */
#include "events/event_remote_data.h"

const EventConditionData* EventRemoteData::GetCondition(int index) const {
    return index >= 0 && index < ConditionCount() ? &conditions[static_cast<std::size_t>(index)] : nullptr;
}

bool EventRemoteData::CanGetReward(int progress, int progressPoint) const {
    const EventConditionData* next = GetCondition(progress);
    return next && progressPoint >= next->time;
}

int EventRemoteData::GetEventProgressByPoint(int point) const {
    // The search runs from the end: with times 5, 10, 20 and 12 points it stops at index 1.
    int index = ConditionCount() - 1;
    while (index >= 0 && GetCondition(index)->time > point)
        --index;
    return index;
}

const EventConditionData* EventRemoteData::GetConditionByPoint(int point) const {
    return GetCondition(GetEventProgressByPoint(point));
}
