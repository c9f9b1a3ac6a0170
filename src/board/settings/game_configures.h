// The timings and speeds of play.
#pragma once

#include "board/model/ball_type.h"

// Read-only settings of play: callers see values through getters, while Load and Initialize are
// the only members that write them. A new setting needs a field with an initialiser, a getter and
// a read in Load; without the read it stays at its initialiser whatever the table says.
class GameConfigures {
public:
    /// The settings in force, read once from tables/game_settings.json.
    static const GameConfigures& Shipped();

    /// Back to the authoring defaults; the combo's unlock level is left as it is.
    void Initialize();

    int WinBallScore() const { return m_winBallScore; }
    int WinBallSpeed() const { return m_winBallSpeed; }
    float WaitForDroppingDuration() const { return m_waitForDroppingDuration; }
    float DelayForBossSpawingBalls() const { return m_delayForBossSpawningBalls; }
    int UnlockComboLevel() const { return m_unlockComboLevel; }
    int BallSpeed() const { return m_ballSpeed; }
    float DelayForCannonRotateBack() const { return m_delayForCannonRotateBack; }
    float CannonRotateDuration() const { return m_cannonRotateDuration; }
    float ReloadBallDuration() const { return m_reloadBallDuration; }
    float ProbabilityColorFactor() const { return m_probabilityColorFactor; }
    float DelayAfterEachShootingCleanAmmo() const { return m_delayAfterEachShootingCleanAmmo; }
    int BasicDotCount() const { return m_basicDotCount; }
    float SectionLength() const { return m_sectionLength; }
    float DotMovingSpeed() const { return m_dotMovingSpeed; }
    int FireballRewardLevel() const { return m_fireballRewardLevel; }
    int RainbowRewardLevel() const { return m_rainbowRewardLevel; }
    int RocketRewardLevel() const { return m_rocketRewardLevel; }
    int LightingRewardLevel() const { return m_lightingRewardLevel; }

    /// The booster kind that this level rewards, if any.
    std::optional<BallType> GetRewardedBallTypeByUnlockedLevel(int levelIndex) const;
    // True exactly when GetRewardedBallTypeByUnlockedLevel finds a kind, so the two cannot
    // disagree.
    bool CheckIfGotRewardAtLevel(int levelIndex) const;

private:
    // Returns a fresh object each time and reads the file again; Shipped() is what makes the
    // loading happen once.
    static GameConfigures Load();

    // These initialisers serve twice: as the values Load starts from and as the ones Initialize
    // restores. Changing one therefore changes both.
    int m_winBallScore = 50;
    int m_winBallSpeed = 50;
    float m_waitForDroppingDuration = 1.5f;
    float m_delayForBossSpawningBalls = 1;
    // The one field that Initialize carries over, so its initialiser matters only to a newly
    // constructed object.
    int m_unlockComboLevel = 0;
    int m_ballSpeed = 40;
    float m_delayForCannonRotateBack = 0.25f;
    float m_cannonRotateDuration = 0.5f;
    float m_reloadBallDuration = 0.3f;
    float m_probabilityColorFactor = 2;
    float m_delayAfterEachShootingCleanAmmo = 0.1f;
    int m_basicDotCount = 20;
    float m_sectionLength = 1;
    float m_dotMovingSpeed = 3;
    // Compared for equality with a level index, so each names a single level and not a threshold:
    // at 5, level 6 gives nothing.
    int m_fireballRewardLevel = 0;
    int m_rainbowRewardLevel = 0;
    int m_rocketRewardLevel = 0;
    int m_lightingRewardLevel = 0;
};
