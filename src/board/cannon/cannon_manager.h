// The one component through which the rest of the level reaches the cannon.
#pragma once

#include "core/base_behaviour.h"

class AmmoCleaner;
class EdgeColorBallDetector;

namespace Zorvik {
class GameManager;
}
namespace Zorvik::Board {
class BoardManager;
}

namespace Zorvik::Cannon {

class CannonAmmo;
class CannonDisplay;
class CannonInput;
class CannonShooting;

class CannonManager : public BaseBehaviour {
public:
    // `pivot` is where shots start, and is scaled so that one unit is one ball. Balls and aim dots size themselves, so
    // they go beside it, under its parent.
    static CannonManager& Build(Node& pivot);

    Ref<CannonAmmo> Ammo() const { return m_Ammo; }
    Ref<CannonShooting> Shooting() const { return m_Shooting; }
    Ref<CannonDisplay> Display() const { return m_Display; }
    Ref<CannonInput> Input() const { return m_Input; }
    // The part that turns: aim rays start at its position and follow its up axis.
    Ref<Node> CannonContainer() const { return m_CannonContainer; }
    bool HasInitialized() const { return m_hasInitialized; }
    int ShootedBallCount() const { return m_shootedBallCount; }
    bool IsShowingComboEffect() const;

    void Init();
    // Only while the board is aiming.
    void HandleUpdate();

    void HoldAim();
    void Fire();
    void Reload();
    void Swap();
    void ShowMoreMoves();
    void ScanColor();
    void UpdateEffect();
    void StopEffects();
    void HitTheTarget();
    void Reset();
    void HandleDestroy();

    // Fires the balls left at a win.
    void CleanAmmo(Action callback);
    Routine DoCleanAmmo(Action callback);

private:
    void Awake() override;

    Ref<CannonAmmo> m_Ammo;
    Ref<EdgeColorBallDetector> m_ColorScanner;
    Ref<AmmoCleaner> m_AmmoCleaner;
    Ref<Node> m_CannonContainer;
    Ref<CannonShooting> m_Shooting;
    Ref<CannonDisplay> m_Display;
    Ref<CannonInput> m_Input;
    bool m_hasInitialized = false;
    int m_shootedBallCount = 0;
    Ref<GameManager> m_Manager;
    Ref<Board::BoardManager> m_BoardManager;
};

// The aim dot, the muzzle flash, the ball trails and the flying booster icons.
void RegisterCannonTemplates();

} // namespace Zorvik::Cannon
