// Plays the opening animation, then goes on to the home scene.
#pragma once

#include "core/base_behaviour.h"

class SplashScreen : public Engine::Component {
public:
    static SplashScreen& Build(Node& canvas);

    void Start() override { StartRoutine(DoPlay()); }

    Ref<Skeleton> animation;

private:
    Routine DoPlay();
};
