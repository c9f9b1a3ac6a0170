// How each kind of event is named and described to the player.
#pragma once

#include <string>
#include <string_view>

struct EventPrefsAttribute;
struct EventRemoteData;

struct EventKind {
    // Null for the piggy bank, the money tree and any kind that the game does not know.
    static const EventKind* Find(std::string_view eventName);
    static bool HasOwnMap(std::string_view eventName);
    // The translated term, with the target in place of its "%".
    static std::string Sentence(std::string_view term, int target);
    // The points that the instance works towards: its last milestone's once all are paid, and 0 without any.
    static int CurrentTarget(const EventRemoteData& event, const EventPrefsAttribute& instance);

    // A quest gathers its points in the normal levels. Only quests have the three terms.
    bool IsQuest() const { return !descriptionTerm.empty(); }

    std::string_view eventName;
    std::string_view title;
    // As it stands in a sentence.
    std::string_view name;
    std::string_view icon;
    std::string_view descriptionTerm{};
    std::string_view rowTerm{};
    std::string_view rewardTerm{};
};
