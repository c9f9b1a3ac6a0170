#pragma once

#include "economy/triggers/action_trigger.h"

#include <string>
#include <vector>

struct IAPPack_Data;

/// When to offer one pack. Its name and its triggers identify it, so a copy stands for the script itself.
struct IAPScript {
    std::string name;     ///< One of `IAPScriptConst`; also the type of its pack.
    double duration = 0;  ///< Seconds from the first offer; a script without a positive one is untimed.
    double startTime = 0; ///< UTC seconds since 1970.
    int priority = 0;     ///< The lowest is preferred.
    int state = 0;
    int refId = 0;
    std::vector<ActionTrigger> actionTriggers;

    /// Null when the packs hold none for it.
    const IAPPack_Data* Pack() const;
    /// One of the two sales, which have an icon on the map and end when they are taken.
    bool IsSaleOff() const;

    /// A copy that has not started.
    IAPScript Clone() const {
        IAPScript clone = *this;
        clone.startTime = 0;
        return clone;
    }

    bool CompareScriptByActionTrigger(const std::vector<ActionTrigger>& triggers) const {
        return actionTriggers == triggers;
    }
    bool Compare(const IAPScript& script) const {
        return name == script.name && CompareScriptByActionTrigger(script.actionTriggers);
    }
};
