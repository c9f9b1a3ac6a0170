/*
 * Looks up the combo settings by scanning the entries in the order of the remote text.
 */
#include "core/remote_config/records/combo_reward_configures.h"

#include "core/array_extensions.h"

using namespace ArrayExtensions;

int ComboRewardConfigures::GetLevelUnlockByMode(LevelMode mode) const {
    const auto* entry = FindBy(configures, &ComboRewardConfigures_Modes::levelMode, mode);
    return entry ? entry->levelUnlockCombo : 0;
}

const std::vector<std::string>* ComboRewardConfigures::GetComboRewardByLevel(int level, LevelMode mode) const {
    // The scan goes on past an entry of the right mode that lacks the level, so a later entry of
    // that mode can still supply it.
    for (const ComboRewardConfigures_Modes& entry : configures) {
        const auto* row =
            FindFirst(entry.configures, [level](const auto& each) { return Contains(each.levels, level); });
        if (entry.levelMode == mode && row)
            return &row->boosterTypes;
    }
    return nullptr;
}
