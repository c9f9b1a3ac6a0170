// A control that raises onClick when it is pressed and released, or submitted.
#pragma once

#include "engine/ui/selectable.h"

#include <optional>

namespace Engine {

// It takes the presses on its node's Image and on the images below; without an Image, those on its rectangle. It has no
// look of its own until SetLook gives it one, which suits shadows and other invisible buttons.
class Button : public Selectable {
public:
    // The shades apply to the Image on the button's node.
    struct Look {
        float pressedScale = 1;
        Color pressedShade;
        Color disabledShade;
    };

    Button();

    Button& SetLook(const Look& look);
    // A smaller rectangle is enlarged to this for the pointer, about its centre.
    Button& SetMinTouchSize(Vec2 size);
    // In the node's local space.
    Rect TouchRect() const;
    bool IsPressed() const { return m_press.has_value(); }

    // Raises onClick if the button is interactable.
    void Submit() override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnDisable() override;

    Signal<> onClick;

private:
    struct Press {
        Vec2 restingScale;
        Vec2 pressedScale;
    };

    void Release();
    void RefreshShade();

    Look m_look;
    Vec2 m_minTouchSize{};
    std::optional<Press> m_press;
};

} // namespace Engine
