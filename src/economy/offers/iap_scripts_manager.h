#pragma once

#include "core/singleton.h"
#include "economy/offers/iap_script.h"
#include "economy/offers/iap_script_const.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// Chooses the offer to show, one kind at a time, and remembers across runs which timed offers run and have ended.
class IAPScriptsManager : public PersistentSingleton<IAPScriptsManager> {
public:
    /// One script for each combination of an entry's trigger values. Safe on a worker thread.
    static std::vector<IAPScript> ParseRemoteConfigureData(std::string_view jsonData);

    /// Takes the scripts of this run, finds the saved ones among them and ends those whose time is up.
    void ConfigureAndSortScripts(const std::vector<IAPScript>& availableScripts);

    /// The script of that name to offer now, if any. Choosing a timed script starts it.
    std::optional<IAPScript> HandleScriptsByType(std::string_view scriptType);

    /// Call when the script's popup is really shown: its name is not offered again in this run.
    void ActiveScript(const IAPScript& script);

    /// Ends a running script for good; any other is left as it is.
    void EndScript(const IAPScript& script);

    void HandleJustEndedScripts();

    const std::vector<IAPScript>& ActivingScripts() const { return m_activatingScripts; }
    bool CheckIfIsEndedScript(const IAPScript& script) const;
    bool CheckIfIsActivatingScript(const IAPScript& script) const;
    bool CheckIfActivatingScriptsContainType(std::string_view scriptName) const;

private:
    void LoadScripts(std::vector<IAPScript>& scripts, std::string_view key, std::string_view errorPrefix);
    const IAPScript* FindBestScript(const std::vector<IAPScript>& candidates) const;

    std::vector<IAPScript> m_endedScripts;
    std::vector<IAPScript> m_activatingScripts;
    std::map<std::string, std::vector<IAPScript>, std::less<>> m_sortedByNameScripts;
    std::set<std::string, std::less<>> m_shownScriptTypes;
};
