// One straight segment of the aim path.
#pragma once

#include "core/base_behaviour.h"

// Direction and path length are worked out once, in the constructor. The setters change just their
// own field, so moving the root updates neither of them.
class AimSection {
public:
    // `currentDistance` is the path length before this segment: one from (0, 0) to (3, 4) after 10
    // units stores 15.
    AimSection(Vec2 from, Vec2 to, float currentDistance, Ref<Node> hittedObject)
        : m_rootPosition(from), m_targetPosition(to), m_direction(Engine::Normalized(to - from)),
          m_distance(Engine::Length(to - from) + currentDistance), m_hittedObject(hittedObject) {}

    Vec2 RootPosition() const { return m_rootPosition; }
    void SetRootPosition(Vec2 position) { m_rootPosition = position; }
    Vec2 Target() const { return m_targetPosition; }
    Vec2 Direction() const { return m_direction; }
    // The length of the whole path up to this segment's end.
    float DistanceFromRoot() const { return m_distance; }
    void SetDistanceFromRoot(float distance) { m_distance = distance; }
    Ref<Node> HittedObject() const { return m_hittedObject; }
    void SetHittedObject(Ref<Node> object) { m_hittedObject = object; }

private:
    Vec2 m_rootPosition;
    Vec2 m_targetPosition;
    Vec2 m_direction;
    float m_distance;
    Ref<Node> m_hittedObject;
};
