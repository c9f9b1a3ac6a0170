// A booster ball that blows up part of the board. In a gift box it takes one hit to unwrap it first.
#pragma once

#include "balls/boosters/booster_ball_view.h"

class GiftBallAnimation;

class ExplodingBallView : public BoosterBallView {
public:
    void ConfigureTexture() override;
    void ConfigureBallSortingOrder(int order, bool isUILayer) override;
    void Pop(int score, DamageType damageType, Action onFinishPopping) override;
    float GetPoppingBallParticleDuration() override;
    void HideSprite() override;

    // The flames or sparks that show that the ball is live.
    Ref<ParticleSystem> idleParticle;
    // Empty unless the ball is boxed.
    Ref<GiftBallAnimation> giftBallAnimation;

protected:
    struct Look {
        const char* explosion;
        // Sorting orders, counted from the ball's.
        int idleParticleOrder;
        int giftBoxOrder;
    };

    explicit ExplodingBallView(Look look) : m_look(look) {}

    virtual void Explode(int score, DamageType damageType, Action onFinishPopping) = 0;
    // Pops the ball itself, as a plain ball would, once its blast has been set off.
    void PopAfterTheBlast(int score, DamageType damageType, Action onFinishPopping) {
        BaseBallView::Pop(score, damageType, std::move(onFinishPopping));
    }

private:
    void AddGiftBallAnimation();
    void RemoveGiftBallAnimation();
    void Unwrap();

    Look m_look;
};
