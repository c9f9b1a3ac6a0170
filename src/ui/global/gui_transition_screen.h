// The curtain of leaves that covers a scene change. It blocks input whenever any of it shows.
#pragma once

#include "core/base_behaviour.h"

class GUITransitionScreen : public BaseBehaviour {
public:
    enum class State { SHOW, HIDE };

    static GUITransitionScreen& Build(Node& parent);

    void Configure();
    // These answer with the settings below; the callback comes when the clip has ended.
    float Show(Action onComplete);
    float Hide(Action onComplete);

    // It changes at the end of a clip.
    State CurrentState() const { return m_currentState; }
    bool IsVisible() const { return animationObject->IsActiveSelf(); }
    bool IsMoving() const { return m_isMoving; }

    float showAnimationDuration = 1;
    float hideAnimationDuration = 1;
    Ref<Node> animationObject;
    Ref<Skeleton> skeletonAnimation;
    std::string showAnimation = "close";
    std::string hideAnimation = "open";

private:
    Routine DoMove(State to, Action onComplete);

    State m_currentState = State::HIDE;
    bool m_isMoving = false;
};
