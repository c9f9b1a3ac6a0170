// Turns the finger into aiming, firing, and taps on the basket and the more-moves bag.
#pragma once

#include "core/base_behaviour.h"

#include <string>

namespace Zorvik::Cannon {

class CannonDisplay;
class CannonManager;
class CannonShooting;

class CannonInput : public BaseBehaviour {
public:
    static constexpr float kMinAngle = 20;
    static constexpr float kMaxAngle = 160;

    // Degrees from screen right, 0 to 180, above and below alike.
    static float CalculateAngle(Vec2 cannonPos, Vec2 touchPos);
    static bool CheckIfValidAimAngle(float angle) { return angle >= kMinAngle && angle <= kMaxAngle; }
    // The tag of the collider under a screen point; empty when there is none.
    static std::string TagAt(Vec2 screenPoint);

    void Init(CannonManager& manager);
    void EnableTouch(bool enable) { m_EnableTouch = enable; }
    bool IsTouchEnabled() const { return m_EnableTouch; }
    bool IsPointerOverUI() const;

    void HandleUpdate();
    void HandleClick(Vec2 mousePos);
    void HandleHold(Vec2 mousePos);
    void HandleRelease(Vec2 mousePos);
    void HandlePressUI();

    // The origin of the aim angle.
    Ref<Node> m_GroundTransform;

private:
    bool IsValidAim(Vec2 mousePos) const;

    Ref<CannonManager> m_Manager;
    Ref<CannonShooting> m_Shooting;
    Ref<CannonDisplay> m_Display;
    float m_Angle = 0;
    Vec2 m_CannonPosInScreen{};
    std::string m_HitObjectTag;
    bool m_HoldingUIObject = false;
    bool m_EnableTouch = true;
};

} // namespace Zorvik::Cannon
