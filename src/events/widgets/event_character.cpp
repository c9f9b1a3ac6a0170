/*
 * Finds an event's row of animation data by name and loops the clip that the passed member pointer
 * selects, so that popup and icon share one lookup. A name without a row loads and plays nothing.
 */
#include "events/widgets/event_character.h"

#include "core/const.h"
#include "engine/skeleton/skeleton.h"
#include "events/event_animation_data_configures.h"

namespace EventCharacter {
namespace {

void Show(Skeleton& skeleton, std::string_view eventName, std::string EventAnimationDataField::*clip) {
    if (const auto* row = EventAnimationDataConfigures::Get().GetAnimationDataByName(eventName)) {
        // The data asset goes in first, since the clip is then played from it.
        skeleton.Load(row->dataAsset);
        skeleton.Play(row->*clip, true);
    }
}

// The icon clips are made for these scales.
float IconScale(std::string_view eventName) {
    if (eventName == Const::RM_EVENT_NAME_SAVE_BABY)
        return 0.8f;
    // The default of 0.7 brings a character 300 across to 210.
    return eventName == Const::RM_EVENT_NAME_HOT_STREAK ? 0.4f : 0.7f;
}

} // namespace

void ShowInPopup(Skeleton& skeleton, std::string_view eventName) {
    Show(skeleton, eventName, &EventAnimationDataField::popupAnimationName);
}

void ShowInIcon(Skeleton& skeleton, std::string_view eventName) {
    Show(skeleton, eventName, &EventAnimationDataField::iconAnimationName);
    skeleton.GetNode().SetLocalScale(IconScale(eventName));
}

} // namespace EventCharacter
