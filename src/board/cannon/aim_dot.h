// One dot of the aim line.
#pragma once

#include "core/base_behaviour.h"

class AimDot : public BaseBehaviour {
public:
    static AimDot& Build(Node& node);

    float CurrentDistance() const { return m_currentDistance; }
    void SetCurrentDistance(float distance) { m_currentDistance = distance; }

    void ConfigureSprite(Color color);
    // Parks the dot far off screen, which is cheaper than switching it off and on every frame.
    void Hide();
    void Reset();

    Ref<SpriteRenderer> spriteRenderer;

private:
    float m_currentDistance = 0;
};
