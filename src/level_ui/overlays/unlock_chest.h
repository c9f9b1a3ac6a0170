// The chest that drops in, bursts open and lets a start booster out.
#pragma once

#include "core/base_behaviour.h"

class UnlockChest : public BaseBehaviour {
public:
    static void Build(Node& root);

    // Calls back with the point of the world where the booster comes out, as the lid flies open.
    void OpenChest(std::function<void(Vec2)> onBallSpawned);
    float AnimationDuration() const { return m_animationDuration; }

    Ref<Skeleton> skeleton;

private:
    Routine DoOpenChest(std::function<void(Vec2)> onBallSpawned);

    float m_animationDuration = 0;
};
