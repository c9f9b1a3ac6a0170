#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

// An orthographic view centred on its node. Screen points are pixels from the bottom left, as Input gives them.
class Camera : public Component {
public:
    static constexpr float kDefaultOrthographicSize = 14.3f;

    explicit Camera(float orthographicSize = kDefaultOrthographicSize) : m_orthographicSize(orthographicSize) {}

    // The camera that the frame is drawn through: the one enabled last. Empty while the scene has none.
    static Ref<Camera> Main();
    // What the main camera sees; without one, the view of a default camera at the origin.
    static Rect MainView();

    // Half the visible height, in world units.
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    // The screen's width over its height.
    float Aspect() const;
    // The visible part of the world.
    Rect View() const;

    Color Background() const { return m_background; }
    void SetBackground(Color color) { m_background = color; }

    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float m_orthographicSize;
    Color m_background = Color::Hex(0x000000);
};

} // namespace Engine
