// The mascot beside the cannon, who fidgets while the player thinks and reacts to every turn.
#pragma once

#include "characters/base_character_animation.h"

#include <vector>

class MainCharacter : public BaseCharacterAnimation {
public:
    static MainCharacter& Build(Node& parent);

    void Configure(const std::string& skinName) override;
    // Begins the random idles, which play over the fallback loop.
    void AnimateIdle() override;
    void Reset() {}

    // Plays once per shot, however long the aim is held.
    void OnAiming();
    void OnFired();
    void OnFailedShooting() { AnimateMissTheShot(); }
    void OnPoppingBall() { AnimatePoppingBall(); }
    void OnWinning() { AnimateWin(); }
    void OnLosing() { AnimateLose(); }

    void AnimateAiming();
    void AnimateShot();
    void AnimateMissTheShot();
    void AnimatePoppingBall();
    void AnimateWin();
    void AnimateLose();

    std::vector<std::string> idleAnimations{"wave", "look_around", "stretch"};
    std::vector<std::string> popBallAnimations{"cheer", "clap", "wiggle"};
    std::string aimAnimation = "aim";
    std::string missShotAnimation = "miss";
    std::string shotAnimation = "shot";
    std::string loseAnimation = "lose";
    std::string winAnimation = "win";
    // The pause between random idles, in seconds.
    float minimumDelay = 5;
    float maximumDelay = 7;

private:
    Routine DoAnimateIdle();

    bool m_aiming = false;
    RoutineHandle m_idleRoutine;
};
