/*
 * Turns remote offer entries into scripts and moves timed ones from available to running to ended,
 * keeping the last two lists in the preferences. ConfigureAndSortScripts must come before
 * HandleScriptsByType, which chooses among the scripts grouped there by name. Running and ended
 * scripts are recognised by name and triggers, so callers may pass copies. A start or an end is
 * saved at once, so that it survives the run.
 */
#include "economy/offers/iap_scripts_manager.h"

#include "core/array_extensions.h"
#include "core/logger.h"
#include "core/persistence/player_pref_utils.h"
#include "core/remote_config/remote_values.h"
#include "core/text_parsing.h"
#include "core/utils.h"
#include "economy/triggers/action_trigger_manager.h"

#include <algorithm>
#include <cctype>

using ArrayExtensions::FindBy;
using Engine::Json;

namespace {

using TriggerList = std::vector<ActionTrigger>;

/// The integers of a comma list, with true and false as 1 and 0.
std::vector<int> ReadTriggerValues(const Json& value) {
    // Pieces that are neither an integer nor true or false are dropped, so "1, TRUE, x" gives 1
    // and 1.
    std::vector<int> values;
    for (const std::string& piece : RemoteValues::Names(value)) {
        std::string word(TextParsing::Trim(piece));
        // The parameter is unsigned because std::tolower is undefined for negative char values.
        std::ranges::transform(word, word.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (const std::optional<int> number = TextParsing::ParseInt(word))
            values.push_back(*number);
        else if (word == "true" || word == "false")
            values.push_back(word == "true" ? 1 : 0);
    }
    return values;
}

/// Every way of giving each trigger one of its values. The first trigger's value changes fastest.
std::vector<TriggerList> ReadTriggerCombinations(const Json& entries, RemoteValues::CopyBudget& budget) {
    // One empty combination to start with gives the first trigger something to extend. Values {1,
    // 2} followed by {5, 6} become (1,5), (2,5), (1,6), (2,6).
    std::vector<TriggerList> combinations(1);
    for (const Json& entry : entries.Items()) {
        ActionTrigger trigger = ActionTriggers::FromRemote(entry);
        std::vector<TriggerList> longer;
        for (const int value : ReadTriggerValues(entry["value"])) {
            trigger.value = value;
            // Each value copies all combinations so far, one trigger longer, so the total is the
            // product of the value counts. The cost is charged before the copies are made.
            budget.Spend(combinations.size(), (combinations.front().size() + 1) * sizeof trigger);
            for (const TriggerList& combination : combinations)
                longer.emplace_back(combination).push_back(trigger);
        }
        // A trigger without a usable value is left out; taking over the empty list would lose the
        // whole entry. It also keeps combinations from becoming empty, which front() above relies
        // on.
        if (!longer.empty())
            combinations = std::move(longer);
    }
    // An empty combination is left only when no trigger had a usable value. Such an entry yields
    // no script, rather than one without conditions.
    std::erase(combinations, TriggerList{});
    return combinations;
}

/// How far the player is from a script's thresholds. In 64-bit reals, as the square of a coin balance outgrows an int.
double TriggerDistance(const IAPScript& script, const ActionTriggerManager& statistics) {
    // The sum of squared differences: statistics 5 and 10 against thresholds 3 and 10 give 4. A
    // statistic without a value is taken as equal to its threshold and adds nothing.
    double distance = 0;
    for (const ActionTrigger& trigger : script.actionTriggers) {
        const double statistic = statistics.GetValueByActionKey(trigger.key).value_or(trigger.value);
        distance += (statistic - trigger.value) * (statistic - trigger.value);
    }
    return distance;
}

bool Holds(const std::vector<IAPScript>& scripts, const IAPScript& script) {
    return std::ranges::any_of(scripts, [&](const IAPScript& each) { return each.Compare(script); });
}

// Saves just what identifies a script, plus the start time of running ones. Duration, priority and
// pack come from the current remote text when LoadScripts reads the list back.
void WriteScripts(std::string_view key, const std::vector<IAPScript>& scripts, bool withStartTime) {
    Json list = Json::Array();
    for (const IAPScript& script : scripts) {
        Json saved = Json::Object().Set("name", script.name);
        if (withStartTime)
            saved.Set("startTime", script.startTime);
        list.Add(saved.Set("id", ActionTriggers::ToSaved(script.actionTriggers)));
    }
    PlayerPrefUtils::SetString(key, Json::Object().Set("scripts", list).Dump());
}

} // namespace

std::vector<IAPScript> IAPScriptsManager::ParseRemoteConfigureData(std::string_view jsonData) {
    Logger::d("IAP Script Data : {}", jsonData);
    std::vector<IAPScript> scripts;
    RemoteValues::CopyBudget budget;
    for (const Json& entry : RemoteValues::Entries(jsonData, "iap_event_config")) {
        if (!RemoteValues::Flag(entry["state"]))
            continue;
        std::vector<TriggerList> combinations = ReadTriggerCombinations(entry["action_trigger"], budget);
        // Every combination gets its own copy of the entry's strings, so the entry's text size is
        // charged once for each.
        budget.Spend(combinations.size(), entry.RawText().size());
        for (TriggerList& triggers : combinations) {
            // All combinations of an entry share its name and refId, and so lead to the same pack.
            // The start time stays 0 until the script is chosen.
            scripts.push_back({.name = entry["name"].AsString(),
                               .duration = entry["duration"].AsDouble(),
                               .priority = entry["priority"].AsInt(),
                               .state = entry["state"].AsInt(),
                               .refId = entry["ref_id"].AsInt(),
                               .actionTriggers = std::move(triggers)});
        }
    }
    return scripts;
}

void IAPScriptsManager::ConfigureAndSortScripts(const std::vector<IAPScript>& availableScripts) {
    m_shownScriptTypes.clear();
    m_sortedByNameScripts.clear();
    for (const IAPScript& script : availableScripts)
        m_sortedByNameScripts[script.name].push_back(script);

    // The map above must be filled first, as LoadScripts keeps only the saved scripts it finds
    // there. Ended scripts are loaded before the erase below, which checks against them.
    LoadScripts(m_endedScripts, IAPScriptConst::SAVE_ENDED_IAP_SCRIPT_IDS, "Parse Ended Scripts Error: ");
    LoadScripts(m_activatingScripts, IAPScriptConst::SAVE_ACTIVED_IAP_SCRIPT_IDS, "Parse Actived Scripts Error: ");
    std::erase_if(m_activatingScripts, [this](const IAPScript& script) { return CheckIfIsEndedScript(script); });
    HandleJustEndedScripts();
}

std::optional<IAPScript> IAPScriptsManager::HandleScriptsByType(std::string_view scriptType) {
    // Without this, a running script whose time is up would still be offered below.
    HandleJustEndedScripts();
    const auto candidates = m_sortedByNameScripts.find(scriptType);
    if (candidates == m_sortedByNameScripts.end() || m_shownScriptTypes.contains(scriptType))
        return std::nullopt;

    // A running script shuts out the others of its name: if its own triggers do not hold now,
    // nothing is offered. It is returned with its first start time, so its countdown goes on
    // instead of restarting.
    if (const IAPScript* running = FindBy(m_activatingScripts, &IAPScript::name, scriptType)) {
        const bool holds = ActionTriggerManager::Instance().CheckIfScriptMeetConditions(running->actionTriggers);
        return holds ? std::optional(*running) : std::nullopt;
    }

    const IAPScript* best = FindBestScript(candidates->second);
    if (!best)
        return std::nullopt;
    IAPScript script = best->Clone();
    // An untimed script never enters the running list, so nothing is saved for it and EndScript
    // ignores it.
    if (script.duration > 0) {
        script.startTime = Zorvik::Utils::GetTimeUTCInSecond();
        m_activatingScripts.push_back(script);
        WriteScripts(IAPScriptConst::SAVE_ACTIVED_IAP_SCRIPT_IDS, m_activatingScripts, true);
        PlayerPrefUtils::Save();
    }
    return script;
}

void IAPScriptsManager::ActiveScript(const IAPScript& script) {
    // This blocks the whole name, not just this script, and is kept in memory until the next
    // ConfigureAndSortScripts.
    m_shownScriptTypes.insert(script.name);
}

void IAPScriptsManager::EndScript(const IAPScript& script) {
    // The argument may be a copy, so the running entry itself is looked up and moved. A second
    // call for the same script finds nothing and adds no duplicate to the ended list.
    const auto running =
        std::ranges::find_if(m_activatingScripts, [&](const IAPScript& each) { return each.Compare(script); });
    if (running == m_activatingScripts.end())
        return;
    m_endedScripts.push_back(*running);
    m_activatingScripts.erase(running);

    WriteScripts(IAPScriptConst::SAVE_ACTIVED_IAP_SCRIPT_IDS, m_activatingScripts, true);
    WriteScripts(IAPScriptConst::SAVE_ENDED_IAP_SCRIPT_IDS, m_endedScripts, false);
    PlayerPrefUtils::Save();
}

void IAPScriptsManager::HandleJustEndedScripts() {
    const double now = Zorvik::Utils::GetTimeUTCInSecond();
    // Iterates over a copy, because EndScript erases from m_activatingScripts and would invalidate
    // the loop.
    const std::vector<IAPScript> lastToFirst(m_activatingScripts.rbegin(), m_activatingScripts.rend());
    for (const IAPScript& script : lastToFirst) {
        // A script started at 1000 with duration 60 still runs at 1060 and ends after that. A
        // negative duration never runs out.
        if (script.duration >= 0 && now - script.startTime > script.duration)
            EndScript(script);
    }
}

bool IAPScriptsManager::CheckIfIsEndedScript(const IAPScript& script) const {
    return Holds(m_endedScripts, script);
}

bool IAPScriptsManager::CheckIfIsActivatingScript(const IAPScript& script) const {
    return Holds(m_activatingScripts, script);
}

bool IAPScriptsManager::CheckIfActivatingScriptsContainType(std::string_view scriptName) const {
    return FindBy(m_activatingScripts, &IAPScript::name, scriptName) != nullptr;
}

/// A saved script that the remote text no longer holds is forgotten; the others take over the text's pack and timing.
void IAPScriptsManager::LoadScripts(std::vector<IAPScript>& scripts, std::string_view key,
                                    std::string_view errorPrefix) try {
    // With nothing saved the list stays empty. After a parsing error it holds the scripts read
    // before the error.
    scripts.clear();
    const std::string text = PlayerPrefUtils::GetString(key);
    if (text.empty())
        return;

    for (const Json& saved : Json::Parse(text)["scripts"].Items()) {
        const auto sameName = m_sortedByNameScripts.find(saved["name"].AsString());
        if (sameName == m_sortedByNameScripts.end())
            continue;
        // Triggers are compared as a list, so the same ones in another order do not match.
        const IAPScript* script =
            FindBy(sameName->second, &IAPScript::actionTriggers, ActionTriggers::FromSaved(saved["id"]));
        // Only the start time comes from the saved text. If a script started at 1000 and the
        // remote duration has changed from 60 to 90, it now ends after 1090. Repeated saved
        // entries are skipped.
        if (script && !Holds(scripts, *script))
            scripts.emplace_back(*script).startTime = saved["startTime"].AsDouble();
    }
} catch (const std::runtime_error& error) {
    Logger::e("{}{}", errorPrefix, error.what());
}

const IAPScript* IAPScriptsManager::FindBestScript(const std::vector<IAPScript>& candidates) const {
    const ActionTriggerManager& statistics = ActionTriggerManager::Instance();
    const auto rank = [&](const IAPScript& script) {
        // Pairs compare the priority first and the distance only on a tie: priority 1 at distance
        // 9 beats priority 2 at distance 0.
        return std::pair(script.priority, TriggerDistance(script, statistics));
    };

    const IAPScript* best = nullptr;
    for (const IAPScript& script : candidates) {
        const bool isDue =
            !CheckIfIsEndedScript(script) && statistics.CheckIfScriptMeetConditions(script.actionTriggers);
        // The strict comparison keeps the earlier candidate when both priority and distance are
        // equal.
        if (isDue && (!best || rank(script) < rank(*best)))
            best = &script;
    }
    // Points into candidates, so it must be used or copied before that list changes.
    return best;
}
