/*
 * Finds the offer in two steps, first the row for the mode and level, then the turn within it.
 */
#include "core/remote_config/records/out_of_move_rm_configures.h"

#include "core/array_extensions.h"

using namespace ArrayExtensions;

const OOMConfig* OutOfMoveRMConfigures::GetConfigureByLevel(LevelMode mode, int level) const {
    const OOMConfigureByMode* byMode = FindBy(configures, &OOMConfigureByMode::mode, mode);
    // An empty list must leave here, because back() below needs at least one row.
    if (!byMode || byMode->configures.empty())
        return nullptr;
    const auto* listed =
        FindFirst(byMode->configures, [level](const auto& row) { return Contains(row.levels, level); });
    return listed ? listed : &byMode->configures.back();
}

const OOMTurnConfig* OutOfMoveRMConfigures::GetTurnConfigure(LevelMode mode, int level, int turn) const {
    const OOMConfig* config = GetConfigureByLevel(mode, level);
    return config ? NearestAt(config->turns, turn) : nullptr;
}
