/*
 * Turns finger positions into an aim angle and reports it through signals. A click starts the
 * gesture, holds update the angle, and a release fires with the last angle stored.
 */
#include "board/cannon/touch_manager.h"

#include "board/cannon/cannon_input.h"
#include "engine/render/camera.h"

using Zorvik::Cannon::CannonInput;

void TouchManager::Initialize() {
    cannonPosInScreen = Camera::Main()->WorldToScreen(groundTransform->Position());
}

bool TouchManager::IsValidAim(Vec2 mousePos) const {
    return mousePos.y >= cannonPosInScreen.y && CannonInput::CheckIfValidAimAngle(angle);
}

void TouchManager::HandleClick(Vec2 mousePos) {
    angle = CannonInput::CalculateAngle(cannonPosInScreen, mousePos);
    hitObjectTag = CannonInput::TagAt(mousePos);
    holdingUIObject = !hitObjectTag.empty();
}

void TouchManager::HandleHold(Vec2 mousePos) {
    angle = CannonInput::CalculateAngle(cannonPosInScreen, mousePos);
    const bool isValid = IsValidAim(mousePos);
    onHoldAim(isValid, angle);
    if (!isValid)
        angle = 0;
    // Once the finger leaves the pressed object the press is lost, even if the finger comes back
    // before release.
    holdingUIObject = holdingUIObject && CannonInput::TagAt(mousePos) == hitObjectTag;
}

void TouchManager::HandleRelease(Vec2 mousePos) {
    const bool canShoot = IsValidAim(mousePos);
    if (canShoot)
        onShoot(angle);
    // Sent for refused shots too, and before the angle is cleared, so both signals carry the same
    // angle.
    onRelease(canShoot, angle);
    angle = 0;
    if (holdingUIObject)
        onPressedUIObject(hitObjectTag);
}
