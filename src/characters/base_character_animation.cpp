/*
 * Plays clips on a skeleton one after another from a queue. Callers only append to the queue or
 * restart it, while a single long-lived routine takes clips from the front, waits out each one's
 * length and starts the fallback loop when nothing is left. A restart replaces that routine, and
 * the restart count lets an old one notice that it has been replaced from inside its own callback.
 */
#include "characters/base_character_animation.h"

#include "engine/skeleton/skeleton.h"

#include <utility>

void BaseCharacterAnimation::Configure(const std::string& skinName) {
    m_animationQueue.clear();
    // True means that the fallback needs no start, so the fresh routine stays silent until a clip
    // has been queued.
    m_useLoopAnimation = true;
    m_currentLoopAnimationName = idleAnimation;
    ConfigureSkin(skinName);
    RestartClipRoutine();
}

void BaseCharacterAnimation::ConfigureSkin(const std::string& skinName) {
    characterAnimation->SetSkin(skinName);
}

void BaseCharacterAnimation::ConfigureScale(float scale) {
    GetNode().SetLocalScale(GetNode().LocalScale() * scale);
}

void BaseCharacterAnimation::ConfigureSortingOrder(int sortingOrder) {
    characterAnimation->SetSortingOrder(sortingOrder);
}

void BaseCharacterAnimation::AnimateIdle() {
    AddAnimation(m_currentLoopAnimationName, true);
}

void BaseCharacterAnimation::AddAnimation(std::string animationName, bool loop, Action onAnimationEnd) {
    // The name is copied here because the next line moves it away.
    m_animationQueue.push_back({animationName, loop});
    m_checkingAnimationName = std::move(animationName);
    m_onAnimationEnd = std::move(onAnimationEnd);
}

void BaseCharacterAnimation::AddEmptyAnimation(std::string animationName, bool loop, Action onAnimationEnd) {
    m_animationQueue.clear();
    AddAnimation(std::move(animationName), loop, std::move(onAnimationEnd));
    RestartClipRoutine();
}

void BaseCharacterAnimation::SetLoopAnimation(std::string animationName) {
    m_currentLoopAnimationName = std::move(animationName);
    // The queue is also empty while its last clip plays, so the new loop starts at once even then.
    // With clips still waiting, only the name is stored and the routine plays it once they are
    // done.
    if (m_animationQueue.empty())
        characterAnimation->Play(m_currentLoopAnimationName, true);
}

void BaseCharacterAnimation::HandleAnimations() {
    m_animationRoutine = StartRoutine(DoHandleAnimations());
}

void BaseCharacterAnimation::RestartClipRoutine() {
    // Counted before the new routine starts, so that a callback which leads here is noticed when
    // it returns.
    ++m_restartCount;
    m_animationRoutine.Stop();
    HandleAnimations();
}

Routine BaseCharacterAnimation::DoHandleAnimations() {
    for (;;) {
        if (m_animationQueue.empty()) {
            // The exchange lets the fallback start once, on the first empty pass after a clip;
            // later passes only wait a frame.
            if (!std::exchange(m_useLoopAnimation, true))
                characterAnimation->Play(m_currentLoopAnimationName, true);
            co_await NextFrame{};
            continue;
        }

        m_useLoopAnimation = false;
        const CustomAnimationData clip = std::move(m_animationQueue.front());
        m_animationQueue.pop_front();
        // A loop is waited for through one pass like any clip. The queue is then normally empty
        // and the fallback, now the same clip, carries it on. Clips added during that first pass
        // wait for its end, later ones start on the next frame.
        if (clip.loop) {
            m_animationQueue.clear();
            m_currentLoopAnimationName = clip.animationName;
        }
        co_await Seconds{characterAnimation->Play(clip.animationName, clip.loop)};

        if (!clip.loop && clip.animationName == m_checkingAnimationName) {
            // The callback may queue a clip with a callback of its own, or hand the skeleton to a new routine.
            const int restartCount = m_restartCount;
            // Both the name and the callback are cleared before the call, since the callback may
            // set new ones through AddAnimation.
            m_checkingAnimationName.clear();
            Invoke(std::exchange(m_onAnimationEnd, {}));
            if (restartCount != m_restartCount)
                co_return;
        }
    }
}
