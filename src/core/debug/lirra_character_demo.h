// Plays every clip of the skeleton on its node in turn, over and over.
#pragma once

#include "core/base_behaviour.h"
#include "engine/skeleton/skeleton.h"

class LirraCharacterDemo : public Engine::Component {
public:
    void Start() override {
        characterAnimation = GetNode().Get<Skeleton>();
        StartRoutine(DoPlayAllClips());
    }

private:
    static constexpr float kSecondsPerClip = 10;

    Routine DoPlayAllClips() {
        const std::vector<std::string> clips = characterAnimation->ClipNames();
        for (std::size_t i = 0; !clips.empty(); i = (i + 1) % clips.size()) {
            characterAnimation->Play(clips[i], true);
            co_await Seconds{kSecondsPerClip};
        }
    }

    Ref<Skeleton> characterAnimation;
};
