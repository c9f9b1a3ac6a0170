// A skeletal character that plays a queue of clips, each to its end, and falls back to a loop when the queue is empty.
#pragma once

#include "core/base_behaviour.h"

#include <deque>
#include <string>

struct CustomAnimationData {
    std::string animationName;
    bool loop = false;
};

class BaseCharacterAnimation : public BaseBehaviour {
public:
    // Starts afresh with an empty queue. It sets no clip: AnimateIdle does.
    virtual void Configure(const std::string& skinName);
    void ConfigureSkin(const std::string& skinName);
    // Multiplies the present scale.
    void ConfigureScale(float scale);
    void ConfigureSortingOrder(int sortingOrder);

    virtual void AnimateIdle();
    // A looping clip becomes the fallback and drops whatever is queued behind it. Only the latest callback is kept;
    // it runs when its clip has played once, and never for a looping clip.
    void AddAnimation(std::string animationName, bool loop, Action onAnimationEnd = {});
    // Drops the queue and plays the clip at once.
    void AddEmptyAnimation(std::string animationName, bool loop, Action onAnimationEnd = {});
    void SetLoopAnimation(std::string animationName);
    // Starts a clip routine beside any that runs.
    void HandleAnimations();

    Ref<Skeleton> characterAnimation;
    std::string idleAnimation = "idle";

private:
    void RestartClipRoutine();
    Routine DoHandleAnimations();

    std::deque<CustomAnimationData> m_animationQueue;
    std::string m_currentLoopAnimationName;
    bool m_useLoopAnimation = true;
    RoutineHandle m_animationRoutine;
    int m_restartCount = 0;
    std::string m_checkingAnimationName;
    Action m_onAnimationEnd;
};
