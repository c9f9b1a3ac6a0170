/*
 * Loads the table of event names and animations and looks up rows by event name. Names are
 * translated while loading, so a loaded table belongs to one language, and Get obtains it through
 * LocalizedTable.
 */
#include "events/event_animation_data_configures.h"

#include "core/array_extensions.h"
#include "core/localized_table.h"
#include "engine/json/json.h"

using Engine::Json;

namespace {

EventAnimationDataConfigures Load() {
    EventAnimationDataConfigures table;
    for (const Json& row : Json::Load("tables/event_animations.json")["items"].Items()) {
        // Designated initializers must keep the order in which the struct declares its fields.
        table.items.push_back({.eventName = row["event"].AsString(),
                               .displayName = Platform::Translate(row["nameTerm"].AsString()),
                               .dataAsset = row["skeleton"].AsString(),
                               .iconAnimationName = row["iconAnimation"].AsString(),
                               .popupAnimationName = row["popupAnimation"].AsString()});
    }
    return table;
}

} // namespace

const EventAnimationDataConfigures& EventAnimationDataConfigures::Get() {
    return LocalizedTable(Load);
}

// The result points into the table, so don't keep it beyond the table's life; DisplayName returns
// a string of its own.
const EventAnimationDataField* EventAnimationDataConfigures::GetAnimationDataByName(std::string_view eventName) const {
    return ArrayExtensions::FindBy(items, &EventAnimationDataField::eventName, eventName);
}

std::string EventAnimationDataConfigures::DisplayName(std::string_view eventName) const {
    const EventAnimationDataField* row = GetAnimationDataByName(eventName);
    return row ? row->displayName : Platform::Translate("event_unnamed");
}
