// A character with two looks, each with an idle of its own.
#pragma once

#include "characters/base_character_animation.h"

// A switch may have to wait for one whole round of an idle, and the turn with it: keep the idle clips short.
class TwoStateAnimation : public BaseCharacterAnimation {
protected:
    // Queues the switch clip, at whose end `idle` takes over.
    void SwitchLoop(const std::string& switchClip, const std::string& idle, Action onComplete) {
        AddAnimation(switchClip, false, [this, idle, onComplete] {
            AddEmptyAnimation(idle, true);
            Invoke(onComplete);
        });
    }
};
