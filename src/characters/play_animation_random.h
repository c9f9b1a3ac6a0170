// A decoration that switches its node's skeleton to a random clip every few seconds.
#pragma once

#include "core/base_behaviour.h"

#include <string>
#include <vector>

class PlayAnimationRandom : public BaseBehaviour {
public:
    void Start() override;
    void Update() override;
    void PlayRandom();

    // The clips that play only once, by their place in the skeleton's alphabetical list.
    std::vector<int> listAnimDontLoop;

private:
    static constexpr float kSecondsPerLoopingClip = 4;
    static constexpr float kSecondsPerSingleClip = 2;

    Ref<Skeleton> m_skeletonAnim;
    std::vector<std::string> m_anims;
    float m_countTime = 0;
    float m_waitTime = kSecondsPerLoopingClip;
};
