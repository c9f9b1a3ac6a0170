// One pooled node of a map, which stands for whichever level it was given last.
#pragma once

#include "core/base_behaviour.h"

namespace Engine {
class Collider;
}
struct LevelSelectData;

class BaseLevelNode : public BaseBehaviour {
public:
    // Gives a node's template the collider, tag and layer by which taps find it.
    static void MakeTappable(Node& root, float radius);

    virtual void EnableSelection() {}
    virtual void DisableSelection() {}
    virtual void OnSelect() {}

    // 0 until it is configured.
    int LevelId() const { return m_levelId; }
    void ConfigureId(int id);
    // Takes the entry's level and place, and is selectable unless the level lies beyond the one after
    // `highestLevelWon`.
    void Occupy(const LevelSelectData& entry, int highestLevelWon);
    Ref<Engine::Collider> VCollider() const;

    // Stretches, squashes and swells to `peakScale` times its size, in 2.6 s at tempo 1.
    void JumpAndScale(float tempo, float peakScale);
    bool IsJumping() const { return m_jump.IsActive(); }

    Ref<Text> indexText;

private:
    int m_levelId = 0;
    Tween m_jump;
};
