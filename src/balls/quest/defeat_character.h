// The fox that a boss level asks the player to cut loose.
#pragma once

#include "balls/quest/character_state.h"
#include "characters/plain_character.h"

class DefeatCharacter : public PlainCharacter {
public:
    CharacterState State() const { return m_state; }

    void Configure(int sortingOrder, float scale);

    // These two leave running routines alone; all the others replace them.
    void AnimateLoop(const std::string& animation) { PlayLooping(animation); }
    void AnimateOneTime(const std::string& animation) { StartRoutine(DoPlayThenLoop(animation, idleAnimation)); }

    void AnimateIdle() { SwitchToLoop(idleAnimation); }
    void AnimateLose() { SwitchToLoop(loseAnimation); }
    void AnimateWin() { SwitchToLoop(winAnimation); }
    void AnimateHappy() { SwitchToOneTime(happyAnimation); }
    void AnimateAttack() { SwitchToOneTime(attackAnimation); }
    void AnimateStunning();

    // What is good news for the player is bad news for the fox.
    void OnWinning() { AnimateLose(); }
    void OnLosing() { AnimateWin(); }
    void OnFailedShooting() { AnimateHappy(); }
    void OnPoppingBall() { AnimateStunning(); }

    std::string idleAnimation = "idle";
    std::string stunningAnimation = "stunned";
    std::string angryAnimation = "angry";
    std::string happyAnimation = "happy";
    std::string attackAnimation = "attack";
    std::string loseAnimation = "lose";
    std::string winAnimation = "win";

private:
    void SwitchToLoop(const std::string& animation);
    void SwitchToOneTime(const std::string& animation);
    Routine DoAnimateStunning();

    CharacterState m_state = CharacterState::IDLE;
};
