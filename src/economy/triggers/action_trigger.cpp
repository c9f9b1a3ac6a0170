/*
 * Converts trigger conditions between their remote form, with long keys and operator signs, and
 * their compact saved form, and tests a statistic against one. Two tables hold the spellings and
 * serve the lookups in both directions. Remote entries are read leniently, with an unknown
 * operator merely logged, while a saved text with a missing or malformed number throws.
 */
#include "economy/triggers/action_trigger.h"

#include "core/array_extensions.h"
#include "core/logger.h"
#include "core/text_parsing.h"
#include "economy/triggers/action_trigger_const.h"
#include "engine/json/json.h"

#include <fmt/format.h>
#include <stdexcept>

using ArrayExtensions::FindBy;
using Engine::Json;

namespace {

using namespace ActionTriggerConst;

struct KeySpelling {
    std::string_view key;
    std::string_view shortKey;
};

// Searched by either column, so both must stay free of duplicates. A statistic missing here can
// still be read from a remote text, but its saved form has no key to be found by.
constexpr KeySpelling kKeys[] = {
    {ACTION_KEY_LEVEL_START, ACTION_KEY_SHORTEN_LEVEL_START},
    {ACTION_KEY_TOTAL_COIN, ACTION_KEY_SHORTEN_TOTAL_COIN},
    {ACTION_KEY_TOTAL_PURCHASE, ACTION_KEY_SHORTEN_TOTAL_PURCHASE},
    {ACTION_KEY_AVERAGE_PURCHASE, ACTION_KEY_SHORTEN_AVERAGE_PURCHASE},
    {ACTION_KEY_CONTINUOUS_WIN, ACTION_KEY_SHORTEN_CONTINUOUS_WIN},
    {ACTION_KEY_TOTAL_WIN, ACTION_KEY_SHORTEN_TOTAL_WIN},
    {ACTION_KEY_TOTAL_LOSE, ACTION_KEY_SHORTEN_TOTAL_LOSE},
    {ACTION_KEY_OUT_OF_MOVE_TIME_COUNT, ACTION_KEY_SHORTEN_OUT_OF_MOVE_TIME_COUNT},
    {ACTION_KEY_ANY_BOOSTER_TOTAL, ACTION_KEY_SHORTEN_ANY_BOOSTER_TOTAL},
    {ACTION_KEY_DAY_BACK, ACTION_KEY_SHORTEN_DAY_BACK},
    {ACTION_KEY_TIME_SLEEP, ACTION_KEY_SHORTEN_TIME_SLEEP},
    {ACTION_KEY_PIGGY_BANK_FULL, ACTION_KEY_SHORTEN_PIGGY_BANK_FULL},
    {ACTION_KEY_MONEY_TREE_COMPLETED, ACTION_KEY_SHORTEN_MONEY_TREE_COMPLETED},
};

struct OperatorSpelling {
    std::string_view text;
    ActionTriggerOperation operation;
};

constexpr OperatorSpelling kOperators[] = {
    {"=", ActionTriggerOperation::EQUAL},
    {">", ActionTriggerOperation::MORE_THAN},
    {">=", ActionTriggerOperation::MORE_THAN_OR_EQUAL},
    {"<", ActionTriggerOperation::LESS_THAN},
    {"<=", ActionTriggerOperation::LESS_THAN_OR_EQUAL},
};

// "lt_2_10" splits into three fields and becomes "level_start", operation 2, which is
// MORE_THAN_OR_EQUAL, and value 10. An unknown short key does not throw; it leaves the key empty,
// and the manager treats such a trigger as never met.
ActionTrigger FromString(const std::string& text) {
    const std::vector<std::string> fields = TextParsing::Split(text, '_');
    const auto number = [&](std::size_t index) {
        // The index is checked first, so a text with too few fields ends in the same exception as
        // one with a bad number.
        const std::optional<int> parsed = index < fields.size() ? TextParsing::ParseInt(fields[index]) : std::nullopt;
        if (!parsed)
            throw std::runtime_error(fmt::format("'{}' is not a saved trigger", text));
        return *parsed;
    };

    ActionTrigger trigger;
    trigger.UpdateKeyByShortenKey(fields.front());
    trigger.operation = static_cast<ActionTriggerOperation>(number(1));
    trigger.value = number(2);
    return trigger;
}

} // namespace

void ActionTrigger::UpdateOperationByString(std::string_view operationKey) {
    if (const OperatorSpelling* spelling = FindBy(kOperators, &OperatorSpelling::text, operationKey))
        operation = spelling->operation;
    else
        Logger::e("Operation Key wrong: {}", operationKey);
}

// The statistic stands on the left: for ">=" and a value of 10, a statistic of 10 passes and 9
// does not.
bool ActionTrigger::ValidateValue(int statistic) const {
    switch (operation) {
    case ActionTriggerOperation::EQUAL:
        return statistic == value;
    case ActionTriggerOperation::MORE_THAN:
        return statistic > value;
    case ActionTriggerOperation::MORE_THAN_OR_EQUAL:
        return statistic >= value;
    case ActionTriggerOperation::LESS_THAN:
        return statistic < value;
    case ActionTriggerOperation::LESS_THAN_OR_EQUAL:
        return statistic <= value;
    }
    // Reached when a saved number matches none of the operations; such a trigger never holds.
    return false;
}

std::string_view ActionTrigger::GetShortenKey() const {
    const KeySpelling* spelling = FindBy(kKeys, &KeySpelling::key, key);
    return spelling ? spelling->shortKey : "";
}

// An unknown short key leaves the present key as it was.
void ActionTrigger::UpdateKeyByShortenKey(std::string_view shortenKey) {
    if (const KeySpelling* spelling = FindBy(kKeys, &KeySpelling::shortKey, shortenKey))
        key = spelling->key;
}

std::string ActionTrigger::ToString() const {
    // The operation is written as its position in the enum, so reordering the enum or inserting
    // into it would change the meaning of triggers already saved.
    return fmt::format("{}_{}_{}", GetShortenKey(), static_cast<int>(operation), value);
}

namespace ActionTriggers {

ActionTrigger FromRemote(const Json& entry) {
    ActionTrigger trigger{.key = entry["key"].AsString(), .value = entry["value"].AsInt()};
    // The trigger starts out as EQUAL, and keeps that if the operator is not recognised.
    trigger.UpdateOperationByString(entry["operator"].AsString());
    return trigger;
}

std::vector<ActionTrigger> ListFromRemote(const Json& entries) {
    std::vector<ActionTrigger> triggers;
    for (const Json& entry : entries.Items())
        triggers.push_back(FromRemote(entry));
    return triggers;
}

Json ToSaved(const std::vector<ActionTrigger>& triggers) {
    // The order of the triggers is kept, which matters because comparing two lists goes position
    // by position.
    Json saved = Json::Array();
    for (const ActionTrigger& trigger : triggers)
        saved.Add(trigger.ToString());
    return saved;
}

std::vector<ActionTrigger> FromSaved(const Json& saved) {
    // A missing list is an error, but an empty array is valid and gives no triggers. One bad entry
    // throws and so discards the whole list.
    if (!saved.IsArray())
        throw std::runtime_error("the list of triggers is missing");
    std::vector<ActionTrigger> triggers;
    for (const Json& text : saved.Items())
        triggers.push_back(FromString(text.AsString()));
    return triggers;
}

} // namespace ActionTriggers
