// The squirrel is rescued like a Flumo, with skins and timing of its own.
#pragma once

#include "balls/rescue/rescue_character.h"

class SquirrelCharacter : public RescueCharacter {
public:
    void ConfigureCharacterSkinByColor(int subtypeColor) override {
        BallCreature::ConfigureCharacterSkinByColor(subtypeColor);
    }

    void ConfigureFallingTime() override {
        m_fallingDuration = 3;
        m_landAnimationTimeWhenFalling = 2;
    }

    void ConfigureJumpingInGroundDuration() override {
        m_jumpingDuration = 0.65f;
        m_beginJumpingInGroundDuration = 0.35f;
    }
};
