#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The name and the character with which one kind of event is announced.
struct EventAnimationDataField {
    std::string eventName;
    std::string displayName; ///< In the player's language.
    std::string dataAsset;   ///< The name of the character's skeleton.
    std::string iconAnimationName;
    std::string popupAnimationName;
};

/// The table "tables/event_animations.json".
struct EventAnimationDataConfigures {
    std::vector<EventAnimationDataField> items;

    static const EventAnimationDataConfigures& Get();

    /// Null for a kind without a row.
    const EventAnimationDataField* GetAnimationDataByName(std::string_view eventName) const;

    /// A plain "Event" for a kind without a row.
    std::string DisplayName(std::string_view eventName) const;
};
