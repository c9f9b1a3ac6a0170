/*
 * Narrows the configured videos by mode, screen and level, then draws one booster at random, so
 * two calls for the same level may differ.
 */
#include "core/remote_config/records/rewarded_video_configures.h"

#include "core/array_extensions.h"
#include "economy/rewards/rewards.h"
#include "engine/core/random.h"

using namespace ArrayExtensions;

bool RewardedVideoByBooster::CheckIfContainsLevel(int level) const {
    return Contains(levels, level);
}

std::string RewardedVideoByScreen::GetRewardedByLevel(int level) const {
    const auto* entry = FindFirst(configures, [level](const auto& row) { return row.CheckIfContainsLevel(level); });
    // Pick is reached only with at least one booster to choose from.
    if (!entry || entry->boosterTypes.empty())
        return "";
    return Engine::Random::Generator().Pick(entry->boosterTypes);
}

std::string RewardedVideoConfigures::GetBoosterVideoRewardedByScreen(std::string_view screenName, int levelIndex,
                                                                     LevelMode mode) const {
    for (const RewardedVideoByMode& entry : configures) {
        const auto* screen = FindBy(entry.configures, &RewardedVideoByScreen::screenName, screenName);
        if (entry.mode != mode || !screen)
            continue;

        // The list is split at "_", so "extend_aim" arrives as two words that are no boosters and could not be paid.
        const std::string booster = screen->GetRewardedByLevel(levelIndex);
        // The first entry that fits the mode and the screen decides. If it yields nothing payable,
        // later entries are not tried.
        return Rewards::BoosterCounterKey(booster) ? booster : "";
    }
    return "";
}
