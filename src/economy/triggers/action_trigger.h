#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Json;
}

/// Saved by number.
enum class ActionTriggerOperation { EQUAL, MORE_THAN, MORE_THAN_OR_EQUAL, LESS_THAN, LESS_THAN_OR_EQUAL };

/// One condition on a player statistic, such as "level_start" >= 10.
struct ActionTrigger {
    std::string key;
    int value = 0;
    ActionTriggerOperation operation = ActionTriggerOperation::EQUAL;

    /// Takes "=", ">", ">=", "<" or "<="; anything else is logged and changes nothing.
    void UpdateOperationByString(std::string_view operationKey);

    bool ValidateValue(int statistic) const;

    /// Empty for an unknown key.
    std::string_view GetShortenKey() const;
    void UpdateKeyByShortenKey(std::string_view shortenKey);

    /// The saved form, such as "lt_2_10".
    std::string ToString() const;

    bool Compare(const ActionTrigger& action) const { return *this == action; }
    ActionTrigger Clone() const { return *this; }
    bool operator==(const ActionTrigger&) const = default;
};

/// Offers, piggy banks and money trees are saved as their list of triggers and found again by it.
namespace ActionTriggers {

/// Reads one {"key", "operator", "value"} of a remote text.
ActionTrigger FromRemote(const Engine::Json& entry);
std::vector<ActionTrigger> ListFromRemote(const Engine::Json& entries);

Engine::Json ToSaved(const std::vector<ActionTrigger>& triggers);

/// Throws when a trigger is not in the saved form.
std::vector<ActionTrigger> FromSaved(const Engine::Json& saved);

} // namespace ActionTriggers
