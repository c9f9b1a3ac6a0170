// The squirrel who holds up a board of rewards.
#pragma once

#include "core/base_behaviour.h"

class GUIRewardBoardAnimation : public BaseBehaviour {
public:
    // The board, 300 by 130, is centred on `at`; the squirrel rises another 170 above it. Nothing shows before it has
    // appeared.
    static GUIRewardBoardAnimation& Build(Node& parent, Vec2 at);

    void Start() override;
    void Configure();
    Routine AnimateAppear();
    Routine AnimateHit();

    Ref<Skeleton> characterAnimation;
    std::string appearAnimation = "appear";
    std::string idleAnimation = "idle";
    std::string hitAnimation = "hit";

private:
    Routine PlayThenIdle(std::string clip);

    bool m_hasAppeared = false;
};
