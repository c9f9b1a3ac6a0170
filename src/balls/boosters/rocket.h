// The rocket in flight. Its clip carries it up the board; it bursts halfway through and returns itself to the pool.
#pragma once

#include "characters/plain_character.h"

class Rocket : public PlainCharacter {
public:
    void Show() { StartRoutine(DOShow()); }

    // Where it took off, in the world.
    Vec2 rootPostion{};

private:
    Routine DOShow();
    void ShowRocketExploding();
};
