// The visible side of the cannon: its turning and recoil, the aim line, the booster preview and the combo stars.
#pragma once

#include "board/cannon/aim_section.h"
#include "engine/physics/physics.h"

#include <vector>

class AimLine;
class BallStats;
class BoosterRangeController;
class ComboEffect;

namespace Zorvik::Cannon {

class CannonAmmo;
class CannonManager;

class CannonDisplay : public BaseBehaviour {
public:
    Ref<AimLine> Aim() const { return m_AimLine; }
    Ref<ComboEffect> GetComboEffect() const { return m_ComboEffect; }
    bool IsShowingComboEffect() const;

    void Init(CannonManager& manager);
    void Reset();
    void HandleDestroy();

    void HoldAim(bool isValidAngle, float angle);
    void Fire(bool canFire, float angle);
    void ShowShootingEffect();
    void ScaleCannon();

    void ShowBoosterRange(const Engine::RaycastHit& ballHit);
    void HideBoosterRange();
    void DrawAimLine(const std::vector<AimSection>& aimSections, const BallStats& loadedBallStats);
    void ResetAimLine();
    void UpdateComboEffect();
    void StopComboEffect();

    // BuildDisplay fills these in before Init runs, since Init already uses the front piece, the
    // aim line and the booster controller.
    Ref<Node> m_CannonTop;
    Ref<Node> m_CannonFront;
    Ref<Node> m_CannonBack;
    Ref<BoosterRangeController> m_BoosterRangeController;
    Ref<AimLine> m_AimLine;
    Ref<ComboEffect> m_ComboEffect;

private:
    Tween Recoil(Ref<Node> piece);

    Ref<CannonManager> m_Manager;
    Ref<CannonAmmo> m_Ammo;
    // Height of the front piece, read in Init and used for the back piece too; the two are built
    // at the same position, so one value serves both.
    float m_barrelRestY = 0;
    // Kill is called on these before the first shot as well, so it has to accept a Tween that was
    // never started.
    Tween m_RotateSequence;
    Tween m_ShotBackSequence;
    Tween m_ShotFrontSequence;
};

} // namespace Zorvik::Cannon
