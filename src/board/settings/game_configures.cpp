/*
 * Holds one shared set of play settings, built from the header's defaults and overlaid with the
 * values of the JSON table. Shipped() loads it on first use and hands it out as const, so changing
 * settings takes a copy. The reward queries compare a level index with the four reward levels of
 * the object they are called on.
 */
#include "board/settings/game_configures.h"

#include "engine/json/json.h"

const GameConfigures& GameConfigures::Shipped() {
    static const GameConfigures shipped = Load();
    return shipped;
}

GameConfigures GameConfigures::Load() {
    const auto table = Engine::Json::Load("tables/game_settings.json");
    // The field's present value goes in as the fallback, so a missing ballSpeed leaves the default
    // of 40. This relies on `settings` being freshly constructed.
    const auto readInt = [&](const char* key, int& field) { field = table[key].AsInt(field); };
    const auto readFloat = [&](const char* key, float& field) { field = table[key].AsFloat(field); };

    GameConfigures settings;
    readInt("winBallScore", settings.m_winBallScore);
    readInt("winBallSpeed", settings.m_winBallSpeed);
    readFloat("waitForDroppingDuration", settings.m_waitForDroppingDuration);
    readFloat("delayForBossSpawningBalls", settings.m_delayForBossSpawningBalls);
    readInt("unlockComboLevel", settings.m_unlockComboLevel);
    readInt("ballSpeed", settings.m_ballSpeed);
    readFloat("delayForCannonRotateBack", settings.m_delayForCannonRotateBack);
    readFloat("cannonRotateDuration", settings.m_cannonRotateDuration);
    readFloat("reloadBallDuration", settings.m_reloadBallDuration);
    readFloat("probabilityColorFactor", settings.m_probabilityColorFactor);
    readFloat("delayAfterEachShootingCleanAmmo", settings.m_delayAfterEachShootingCleanAmmo);
    readInt("basicDotCount", settings.m_basicDotCount);
    readFloat("sectionLength", settings.m_sectionLength);
    readFloat("dotMovingSpeed", settings.m_dotMovingSpeed);
    readInt("fireballRewardLevel", settings.m_fireballRewardLevel);
    readInt("rainbowRewardLevel", settings.m_rainbowRewardLevel);
    readInt("rocketRewardLevel", settings.m_rocketRewardLevel);
    readInt("lightingRewardLevel", settings.m_lightingRewardLevel);
    return settings;
}

void GameConfigures::Initialize() {
    // Saved first, because the assignment below resets every field to its initialiser in the
    // header, not to the value in the table.
    const int unlockComboLevel = m_unlockComboLevel;
    *this = {};
    m_unlockComboLevel = unlockComboLevel;
}

std::optional<BallType> GameConfigures::GetRewardedBallTypeByUnlockedLevel(int levelIndex) const {
    // The first match wins. If rainbow and rocket were both set to level 8, level 8 would give
    // only the rainbow. With all four at their default of 0, index 0 gives the rainbow too.
    if (levelIndex == m_rainbowRewardLevel)
        return BallType::BoosterRainbow;
    if (levelIndex == m_fireballRewardLevel)
        return BallType::BoosterFireball;
    if (levelIndex == m_rocketRewardLevel)
        return BallType::BoosterRocket;
    if (levelIndex == m_lightingRewardLevel)
        return BallType::BoosterLighting;
    return std::nullopt;
}

bool GameConfigures::CheckIfGotRewardAtLevel(int levelIndex) const {
    return GetRewardedBallTypeByUnlockedLevel(levelIndex).has_value();
}
