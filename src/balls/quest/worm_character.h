// The trapped worm, which sulks in its bubble and now and then butts against it.
#pragma once

#include "balls/quest/character_state.h"
#include "characters/plain_character.h"

// Plays the worm's clips, and tells listeners through onHitBubble when a butt lands. Configure
// starts the endless mood loop; Reset and AnimateFlyAway stop it, and of these two only
// AnimateFlyAway puts another clip in its place.
class WormCharacter : public PlainCharacter {
public:
    CharacterState State() const { return m_state; }

    void Configure(int sortingOrder, float scale);
    void Reset() { StopAllRoutines(); }

    void AnimateIdle() { StartRoutine(Animate()); }
    void AnimateLoop(const std::string& animation) { PlayLooping(animation); }
    void AnimateOneTime(const std::string& animation) { StartRoutine(DoPlayThenLoop(animation, idleAnimation)); }
    void AnimateFlyAway();

    Signal<> onHitBubble;

    std::string idleAnimation = "idle";
    std::string idleToSadAnimation = "idle_to_sad";
    std::string idleToAngryToSadAnimation = "tantrum";
    std::string sadToIdleAnimation = "sad_to_idle";
    std::string sadAnimation = "sad";
    std::string flyAwayAnimation = "fly_away";
    // Bounds in seconds. One delay is drawn for the idle stretch and a new one for the sulk.
    float minimumDelay = 4;
    float maximumDelay = 10;

private:
    Routine Animate();
    Routine DoTantrum();

    CharacterState m_state = CharacterState::IDLE;
};
