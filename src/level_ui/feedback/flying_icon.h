// A star or a freed target that swells up and then darts along a curve to its place in the status bar. It returns
// itself to the pool.
#pragma once

#include "core/base_behaviour.h"

class FlyingIcon : public BaseBehaviour {
public:
    static void Build(Node& root);

    // The icon is one unit wide at scale 1, so `finalScale` is the width that it lands with.
    void Show(Sprite iconSprite, Vec2 targetPosition, float finalScale, bool isStarEffect, Action onComplete);

    Ref<SpriteRenderer> iconSpriteRenderer;
    Curve iconScaleCurve;

private:
    Routine ShowStarParticleEffect(float delayTime);
    void Land(Ref<ParticleSystem> trail);
};
