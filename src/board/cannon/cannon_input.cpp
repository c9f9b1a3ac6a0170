/*
 * Turns a pointer's press, hold and release into calls on the display and shooting components, and
 * into taps on tagged objects. The press stores an angle and the tag under the finger, the hold
 * updates the angle and drops the tag once the finger leaves the object, and the release fires
 * before it handles a tap. Contact over the UI neither aims nor shoots.
 */
#include "board/cannon/cannon_input.h"

#include "board/cannon/cannon_display.h"
#include "board/cannon/cannon_manager.h"
#include "board/cannon/cannon_shooting.h"
#include "core/logger.h"
#include "core/tag_manager.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"

namespace Zorvik::Cannon {

float CannonInput::CalculateAngle(Vec2 cannonPos, Vec2 touchPos) {
    return std::abs(Engine::AngleOf(touchPos - cannonPos));
}

std::string CannonInput::TagAt(Vec2 screenPoint) {
    const Ref<Engine::Collider> collider = Engine::Physics::OverlapPoint(Camera::Main()->ScreenToWorld(screenPoint));
    return collider ? collider->GetNode().Tag() : std::string{};
}

void CannonInput::Init(CannonManager& manager) {
    m_Manager = manager;
    m_Shooting = manager.Shooting();
    m_Display = manager.Display();
    // Taken once, so a later change of camera or cannon position needs another Init.
    m_CannonPosInScreen = Camera::Main()->WorldToScreen(m_GroundTransform->Position());
}

bool CannonInput::IsPointerOverUI() const {
    return Engine::EventSystem::Current().IsPointerOverUI();
}

bool CannonInput::IsValidAim(Vec2 mousePos) const {
    // The height test is needed because CalculateAngle drops the sign: touches 100 right and 100
    // above or below the cannon both give 45 degrees.
    return mousePos.y >= m_CannonPosInScreen.y && CheckIfValidAimAngle(m_Angle);
}

void CannonInput::HandleUpdate() {
    if (!m_EnableTouch)
        return;
    const Engine::Pointer& pointer = Engine::Input::GetPointer();
    if (pointer.Began())
        HandleClick(pointer.position);
    if (pointer.IsDown())
        HandleHold(pointer.position);
    if (pointer.Ended())
        HandleRelease(pointer.position);
}

void CannonInput::HandleClick(Vec2 mousePos) {
    if (IsPointerOverUI())
        return;
    m_Angle = CalculateAngle(m_CannonPosInScreen, mousePos);
    if (std::string tag = TagAt(mousePos); !tag.empty()) {
        m_HitObjectTag = std::move(tag);
        m_HoldingUIObject = true;
    }
}

void CannonInput::HandleHold(Vec2 mousePos) {
    if (IsPointerOverUI())
        return;
    m_Angle = CalculateAngle(m_CannonPosInScreen, mousePos);
    const bool isValid = IsValidAim(mousePos);
    m_Display->HoldAim(isValid, m_Angle);
    m_Shooting->HoldAim(isValid, m_Angle);
    // 0 lies outside the 20 to 160 range, so a release straight after an invalid hold can't fire.
    if (!isValid)
        m_Angle = 0;

    // Sliding off the object cancels the tap, and sliding back doesn't revive it.
    if (m_HoldingUIObject && TagAt(mousePos) != m_HitObjectTag) {
        m_HoldingUIObject = false;
        m_HitObjectTag.clear();
    }
}

void CannonInput::HandleRelease(Vec2 mousePos) {
    if (IsPointerOverUI()) {
        // Fire with false still matters: it hides the aim line and swings the barrel upright.
        m_Display->Fire(false, 0);
        m_Shooting->Fire(false, 0);
        Logger::d("Touch the UI object!");
        return;
    }

    const bool canFire = IsValidAim(mousePos);
    // The display goes first because it sets the barrel's rotation, from which the shooting
    // component traces the path.
    m_Display->Fire(canFire, m_Angle);
    m_Shooting->Fire(canFire, m_Angle);
    m_Angle = 0;
    if (m_HoldingUIObject)
        HandlePressUI();
}

void CannonInput::HandlePressUI() {
    if (m_HitObjectTag == TagManager::RELOAD_BALL)
        m_Manager->Swap();
    else if (m_HitObjectTag == TagManager::BUY_10_MOVE)
        m_Manager->ShowMoreMoves();
}

} // namespace Zorvik::Cannon
