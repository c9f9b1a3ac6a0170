// The splash of a won level: the freed friends cheer under fireworks.
#pragma once

#include "board/model/ball_type.h"
#include "core/base_behaviour.h"

class WinMessage : public BaseBehaviour {
public:
    static void Build(Node& root);

    void Show(BallType targetBallType, Action onFinish);

    Ref<Skeleton> skeletonAnimation;

private:
    Routine DoShow(Action onFinish);
};
