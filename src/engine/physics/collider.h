// Shapes that rays and points can hit. They follow their node's position, rotation and scale at once.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

// Can be hit while it is active and enabled.
class Collider : public Component {
public:
    Vec2 Offset() const { return m_offset; }
    void SetOffset(Vec2 offset);

protected:
    enum class Shape { Circle, Box };

    Collider(Shape shape, Vec2 size) : m_shape(shape), m_size(size) {}
    Vec2 ShapeSize() const { return m_size; }
    void SetShapeSize(Vec2 size);

private:
    friend class ColliderIndex;
    static constexpr int kNotIndexed = -1;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    Shape m_shape;
    Vec2 m_size;
    Vec2 m_offset{};
    int m_proxy = kNotIndexed;
    bool m_stale = false;
};

class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f) : Collider(Shape::Circle, Vec2{2 * radius}) {}
    float Radius() const { return ShapeSize().x / 2; }
    void SetRadius(float radius) { SetShapeSize(Vec2{2 * radius}); }
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1, 1}) : Collider(Shape::Box, size) {}
    Vec2 Size() const { return ShapeSize(); }
    void SetSize(Vec2 size) { SetShapeSize(size); }
};

} // namespace Engine
