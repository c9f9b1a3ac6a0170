// The figure that looks over the win popup: whoever the level was about.
#pragma once

#include "board/model/ball_type.h"
#include "core/base_behaviour.h"
#include "engine/skeleton/skeleton.h"
#include "level_ui/target_skin.h"

class GUIWinContentAnimation : public BaseBehaviour {
public:
    explicit GUIWinContentAnimation(Skeleton& skeleton) : skeletonAnimation(skeleton) {}

    void Configure(BallType targetBallType) {
        skeletonAnimation->SetSkin(TargetSkinName(targetBallType));
        skeletonAnimation->Play("cheer", true);
    }

    Ref<Skeleton> skeletonAnimation;
};
