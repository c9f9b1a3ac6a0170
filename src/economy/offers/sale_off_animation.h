// Keeps a sale badge alternating between its idle and a flourish.
#pragma once

#include "core/base_behaviour.h"

class SaleOffAnimation : public BaseBehaviour {
public:
    explicit SaleOffAnimation(Ref<Skeleton> badge) : characterAnimation(badge) {}

    void OnEnable() override { Animate(); }
    void Animate();

    Ref<Skeleton> characterAnimation;
    std::string idleAnimation = "idle";
    std::string transformAnimation = "transform";

private:
    Routine DoAnimate();
};
