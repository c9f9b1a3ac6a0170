/*
 * Answers questions about an event kind by its name, from a constant table that pairs each listed
 * name with its wording, icon and localization terms. Two more helpers serve the text of a running
 * event: one picks the number of points that an instance works towards, the other puts such a
 * number into a translated term. No state is kept between calls.
 */
#include "events/event_kind.h"

#include "core/array_extensions.h"
#include "core/const.h"
#include "core/localization_key_consts.h"
#include "events/event_prefs_attribute.h"
#include "events/event_remote_data.h"
#include "platform/localization.h"

namespace {

using namespace Const;
using namespace LocalizationKeyConsts;

// Rows that end after the icon leave the three terms empty, which is what makes IsQuest() false
// for them. Giving a row a description term turns its kind into a quest.
constexpr EventKind kKinds[] = {
    {RM_EVENT_NAME_SAVE_BABY, "SAVE BABIES", "Save Babies", "ui/medal_flumos", EVENT_DES_SAVE_BABIES,
     EVENT_SCROLLER_DES_SAVE_BABIES, EVENT_REWARD_SAVE_BABIES},
    {RM_EVENT_NAME_SAVE_SQUIRRELS, "SAVE SQUIRRELS", "Save Squirrels", "ui/medal_squirrels", EVENT_DES_SAVE_SQUIRRELS,
     EVENT_SCROLLER_DES_SAVE_SQUIRRELS, EVENT_REWARD_SAVE_SQUIRRELS},
    {RM_EVENT_NAME_COLLECT_CHESTNUTS, "COLLECT CHESTNUTS", "Collect Chestnuts", "ui/medal_chestnuts",
     EVENT_DES_COLLECT_CHESTNUTS, EVENT_SCROLLER_DES_COLLECT_CHESTNUTS, EVENT_REWARD_COLLECT_CHESTNUT},
    {RM_EVENT_NAME_COLLECT_STARS, "COLLECT STARS", "Collect Stars", "ui/medal_stars", EVENT_DES_COLLECT_STARS,
     EVENT_SCROLLER_DES_COLLECT_STARS, EVENT_REWARD_COLLECT_STARS},
    {RM_EVENT_NAME_LEVEL_RUSH, "LEVEL RUSH", "Level Rush", "ui/medal_rush", EVENT_DES_LEVEL_RUSH,
     EVENT_SCROLLER_DES_LEVEL_RUSH, EVENT_REWARD_LEVEL_RUSH},
    {RM_EVENT_NAME_UNLOCK_LEVEL, "UNLOCK LEVEL", "Unlock Level", "ui/medal_unlock", EVENT_DES_UNLOCK_LEVEL,
     EVENT_SCROLLER_DES_UNLOCK_LEVEL, EVENT_REWARD_UNLOCK_LEVEL},
    {RM_EVENT_NAME_HOT_STREAK, "SUPER STREAK", "Super Streak", "events/icon_hot_streak"},
    {RM_EVENT_NAME_DAILY_QUESTS, "DAILY QUEST", "Daily Quest", "events/icon_daily_quest"},
    {RM_EVENT_NAME_CLIMB_TREE, "CLIMB TREE", "Climb Tree", "events/icon_climb_tree"},
    {RM_EVENT_NAME_TREASURE_HUNT, "TREASURE HUNT", "Treasure Hunt", "events/icon_treasure_hunt"},
    {RM_EVENT_NAME_TOURNAMENT, "TOURNAMENT", "Tournament", "events/icon_tourmanent"},
};

} // namespace

const EventKind* EventKind::Find(std::string_view eventName) {
    return ArrayExtensions::FindBy(kKinds, &EventKind::eventName, eventName);
}

bool EventKind::HasOwnMap(std::string_view eventName) {
    // The table does not carry this property, so a new kind with a map of its own has to be added
    // here as well.
    return eventName == RM_EVENT_NAME_TREASURE_HUNT || eventName == RM_EVENT_NAME_CLIMB_TREE ||
           eventName == RM_EVENT_NAME_TOURNAMENT;
}

std::string EventKind::Sentence(std::string_view term, int target) {
    return Platform::TranslateCount(term, target);
}

int EventKind::CurrentTarget(const EventRemoteData& event, const EventPrefsAttribute& instance) {
    // Once all milestones are paid, progress equals their number and lies one past the last index,
    // so the nearest one is taken. With milestones at 5, 10 and 20 points, progress 1 gives 10 and
    // progress 3 still gives 20.
    const EventConditionData* milestone = ArrayExtensions::NearestAt(event.conditions, instance.progress);
    return milestone ? milestone->time : 0;
}
