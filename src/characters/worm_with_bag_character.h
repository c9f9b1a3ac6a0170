// A worm with a bag of balls, who crawls in from the right, waits, and crawls off happy or sad. No level uses him yet.
#pragma once

#include "characters/plain_character.h"

namespace Engine {
class Collider;
}

class WormWithBagCharacter : public PlainCharacter {
public:
    enum class WormAndBagState { NONE, MOVING_IN, IDLE, MOVING_OUT_WINNING, MOVING_OUT_LOSING, WON };

    static WormWithBagCharacter& Build(Node& parent);

    WormAndBagState State() const { return m_state; }

    void Configure();
    void ConfigureDisplay(bool canBeDisplayed);
    void MoveIn();
    void AnimateMoveIn();
    void AnimateIdle();
    // A worm who has not come by then never comes.
    void OnWinning();
    void OnLosing();
    void MoveOutAfterBuying();
    void MoveOut();

    Ref<Engine::Collider> characterCollider;
    std::string moveInAnimation = "move_in";
    std::string moveToIdleAnimation = "move_to_idle";
    std::string idleAnimation = "idle";
    std::string idleToSadAnimation = "idle_to_sad";
    std::string sadAndWalkAnimation = "sad_and_walk";
    std::string idleToHappyAnimation = "idle_to_happy";
    std::string happyAndWalkAnimation = "happy_and_walk";
    // Where he waits, in his parent's space.
    Vec2 basePosition{};

private:
    void Halt();
    Routine DoMoveOut();

    WormAndBagState m_state = WormAndBagState::NONE;
};
