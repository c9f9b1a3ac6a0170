// The drum, which quivers when a shot bounces off it.
#pragma once

#include "characters/plain_character.h"

class DrumAnimation : public PlainCharacter {
public:
    void AnimateRebound() { PlayOnce(reboundAnimation); }

    std::string reboundAnimation = "rebound";
};
