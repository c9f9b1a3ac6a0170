// The glow of a long combo: lights behind the board, stars round the cannon and coloured trails behind the shots.
#pragma once

#include "core/base_behaviour.h"

#include <string>

class BallStats;

class ComboEffect : public BaseBehaviour {
public:
    // `cannon` is the cannon's pivot, on which one unit is one ball.
    static ComboEffect& Build(Node& cannon);

    int CurrentCombo() const { return m_currentCombo; }
    bool IsShowingComboEffect() const { return m_currentCombo >= comboCountForFiver; }

    void GotCombo();
    void LostCombo();
    void UpdateBackgroundEffects();
    void UpdateBallEffects(const BallStats& currentBallStats);
    void StopBallEffects();
    // The path of a template.
    std::string GetBallTrailPrefab(const BallStats& ballStats) const;

    Ref<ParticleSystem> backgroundFiverEffect;
    Ref<ParticleSystem> backgroundSuperFiverEffect;
    Ref<ParticleSystem> backgroundSuperSuperFiverEffect1;
    Ref<ParticleSystem> backgroundSuperSuperFiverEffect2;
    Ref<ParticleSystem> blueStarEffect;
    Ref<ParticleSystem> greenStarEffect;
    Ref<ParticleSystem> orangeStarEffect;
    Ref<ParticleSystem> purpleStarEffect;
    Ref<ParticleSystem> redStarEffect;
    // The run lengths at which the glow begins and grows.
    int comboCountForFiver = 6;
    int comboCountForLevel2Fiver = 8;
    int comboCountForLevel3Fiver = 10;

private:
    Ref<ParticleSystem> StarEffectOf(const BallStats& ballStats) const;

    int m_currentCombo = 0;
};
