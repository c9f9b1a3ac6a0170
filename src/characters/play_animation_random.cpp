/*
 * Counts frame time and switches to a random clip whenever the current wait is over. Start must
 * have read the clip names first, and the initial wait delays the first switch by four seconds.
 */
#include "characters/play_animation_random.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/skeleton/skeleton.h"

#include <algorithm>

void PlayAnimationRandom::Start() {
    m_skeletonAnim = GetNode().Get<Skeleton>();
    m_anims = m_skeletonAnim->ClipNames();
}

void PlayAnimationRandom::Update() {
    m_countTime += Engine::Time::Delta();
    if (m_countTime > m_waitTime)
        PlayRandom();
}

void PlayAnimationRandom::PlayRandom() {
    const int index = Engine::Random::Range(0, static_cast<int>(m_anims.size()));
    // A clip whose index is listed plays once and is replaced after 2 s; any other loops for 4 s.
    const bool loops = std::ranges::find(listAnimDontLoop, index) == listAnimDontLoop.end();
    m_skeletonAnim->Play(m_anims.at(index), loops);
    m_waitTime = loops ? kSecondsPerLoopingClip : kSecondsPerSingleClip;
    m_countTime = 0;
}
