/*
 * Turns pointer events into a pressed look and a click. m_press lasts from an accepted press until
 * Release and remembers both scales, so pointer up, disabling and a change of interactability all
 * undo the press in the same way.
 */
#include "engine/ui/button.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace Engine {

Button::Button() {
    onInteractableChanged.Connect(this, [this](bool) { Release(); });
}

Button& Button::SetLook(const Look& look) {
    m_look = look;
    RefreshShade();
    return *this;
}

Button& Button::SetMinTouchSize(Vec2 size) {
    m_minTouchSize = size;
    return *this;
}

Rect Button::TouchRect() const {
    const Rect rect = GetNode().LocalRect();
    // Neither side shrinks: 100 by 20 with a minimum of 50 by 50 becomes 100 by 50.
    return rect.Union(Rect::FromCenter(rect.Center(), m_minTouchSize));
}

void Button::Submit() {
    if (IsInteractable())
        onClick();
}

void Button::OnPointerDown(const PointerEvent&) {
    // A second press would otherwise record the pressed scale as the resting one.
    if (!IsInteractable() || m_press)
        return;
    const Vec2 scale = GetNode().LocalScale();
    m_press = Press{scale, scale * m_look.pressedScale};
    GetNode().SetLocalScale(m_press->pressedScale);
    RefreshShade();
}

void Button::OnPointerUp(const PointerEvent&) {
    Release();
}

void Button::OnPointerClick(const PointerEvent&) {
    Submit();
}

void Button::OnDisable() {
    Release();
}

void Button::Release() {
    // If a tween has scaled the node in the meantime, its value is the one to keep.
    if (m_press && GetNode().LocalScale() == m_press->pressedScale)
        GetNode().SetLocalScale(m_press->restingScale);
    // Cleared before the refresh, which picks the shade by m_press.
    m_press.reset();
    RefreshShade();
}

void Button::RefreshShade() {
    if (const Ref<Image> image = GetNode().Get<Image>())
        image->SetShade(!Interactable() ? m_look.disabledShade : m_press ? m_look.pressedShade : Color::White());
}

} // namespace Engine
