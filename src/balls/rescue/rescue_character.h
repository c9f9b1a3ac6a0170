// A Flumo that waits in its ball, and once freed floats down to the meadow and cheers there.
#pragma once

#include "balls/ball_creature.h"

#include <vector>

class RescueCharacter : public BallCreature {
public:
    enum class RescueCharacterState { NONE, IN_BALL, IN_GROUND, FALLING };

    RescueCharacterState State() const { return m_state; }

    void Configure(int sortingOrder, float scale);
    void ConfigureInBall(int sortingOrder, float scale, int subtype);
    void ConfigureInGround(int sortingOrder, float scale, Rect movementArea);
    virtual void ConfigureCharacterSkinInGround();
    void ConfigureCharacterSkinByColor(int subtypeColor) override;
    virtual void ConfigureFallingTime();
    virtual void ConfigureJumpingInGroundDuration();

    void AnimateInBall();
    void Fall(Vec2 toPosition);
    void AnimateInGround();
    // Hops to some point of the movement area, and answers how many seconds that takes.
    float JumpAnyWhere();

    // They follow one another in this order; the last plays only once each time round.
    std::vector<std::string> idleInBallAnimations{"in_ball", "in_ball_look", "in_ball_knock"};
    // The first is the idle, which one of the others interrupts now and then.
    std::vector<std::string> idleInGroundAnimations{"ground_idle", "ground_cheer", "ground_wave", "ground_dance"};
    std::string jumpingAnimation = "jump";
    std::string fallingAnimation = "fall";
    std::string landAnimation = "land";
    std::string appearAnimation = "appear";
    float minimumDelay = 2;
    float maximumDelay = 5;

protected:
    float m_fallingDuration = 0;
    float m_landAnimationTimeWhenFalling = 0;
    float m_jumpingDuration = 0.5f;
    float m_beginJumpingInGroundDuration = 0;

private:
    Seconds Pause() const;
    void SortByHeight(float groundY);
    Routine DoAnimateInBall();
    Routine DoFall(Vec2 toPosition);
    Routine DoAnimateInGround();
    Routine DoJump(Vec2 step, int jumps);

    RescueCharacterState m_state = RescueCharacterState::NONE;
    Rect m_movementArea;
    float m_maxMovementDistance = 0.5f;
};
