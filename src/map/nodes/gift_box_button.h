// The box that hangs on a level which the unlock-level event rewards. A tap shows what is inside.
#pragma once

#include "core/base_behaviour.h"

#include <string>

class GiftBoxButton : public BaseBehaviour {
public:
    // Whether it has still to fall onto its node, is falling, or has landed.
    enum class AnimationState { IDLE, ANIMATING, ANIMATED };

    static constexpr char kTemplatePath[] = "Prefabs/Map/GiftBoxButton";

    static void Build(Node& root);

    void Configure(int levelId);
    void BackToQueue();
    void EnableSelection() { m_canSelect = true; }
    void DisableSelection() { m_canSelect = false; }
    void AnimateIdle();
    void AnimateFalling();
    void OnClickBox();

    int LevelId() const { return m_levelId; }
    bool IsUsed() const { return m_isUsed; }
    bool CanSelect() const { return m_canSelect; }
    AnimationState State() const { return m_animationState; }

    Ref<Skeleton> characterAnimation;
    std::string fallingAnimation = "falling";
    std::string landAnimation = "land";
    std::string idleAnimation = "idle";

private:
    Routine DoAnimateFalling();

    int m_levelId = 0;
    bool m_isUsed = false;
    bool m_canSelect = false;
    AnimationState m_animationState = AnimationState::IDLE;
};
