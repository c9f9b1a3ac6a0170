// The ordinary coloured ball, with the ice, creeper, lock or rock that a level may put on it.
#pragma once

#include "board/view/base_ball_view.h"

class BaseCharacterAnimation;

class ColorBallView : public BaseBallView {
public:
    /// The colour was drawn when the board was built; under ice it then adapts to the match that reaches it.
    bool IsRandomColor() const { return m_isRandomColor; }
    void SetIsRandomColor(bool isRandom) { m_isRandomColor = isRandom; }
    /// Shows at the next pop.
    void ConfigureColorAfterShieldBreaking(int color);

    void ConfigureTexture() override;
    void ConfigureBallSortingOrder(int order, bool isUILayer) override;
    void Pop(int score, DamageType damageType, Action onFinishPopping) override;
    void Despawn() override;

private:
    void AttachShieldCharacter(const char* prefabPath, const char* skin);
    void SortShield();
    void RemoveShieldCharacter();
    Routine DoShine();
    void RemoveShine();
    void BreakIce();
    void BreakCreeper();
    void BreakRock();
    void BecomeUnshielded();

    Ref<ParticleSystem> m_iceShinningParticle;
    RoutineHandle m_shining;
    bool m_isRandomColor = false;
    Ref<BaseCharacterAnimation> m_shieldAnimation;
};

/// A coloured ball that takes no record from its spawner.
class RandomBallView : public ColorBallView {
public:
    void ConfigureStats(const BallStats& /*ballStats*/) override {}
};
