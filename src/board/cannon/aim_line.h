// The dots that run along the aim path in the loaded ball's colour.
#pragma once

#include "board/cannon/aim_section.h"

#include <string>
#include <vector>

class AimDot;
class BallStats;
class GameConfigures;

class AimLine : public BaseBehaviour {
public:
    static constexpr int DOT_LIMIT = 50;

    void Initialize();
    void SpawnDotObject(int count);
    void Draw(const std::vector<AimSection>& aimSections, const BallStats& loadedBallStats);
    // Despite the name, `distance` is a plain length.
    int CalculateDotAmountFromSqrDistance(float distance) const;
    void UseBoosterLongAim() { unlimitedAimLength = true; }
    void Reset();

    // A template path.
    std::string dotPrefab;
    // The long form covers the whole path; the short one ends `additionalDotAmount` dots after the first bounce.
    bool unlimitedAimLength = false;
    int additionalDotAmount = 3;

private:
    struct Extent {
        int dots = 0;
        float length = 0;
    };
    Extent Measure(const std::vector<AimSection>& aimSections) const;

    std::vector<Ref<AimDot>> aimDots;
    float currentDistance = 0;
    bool drawing = false;
    const GameConfigures* m_Configures = nullptr;
};
