// One quest on the daily-quest path: pending, a gift box or passed. It jumps for as long as it is the current one.
#pragma once

#include "core/base_behaviour.h"
#include "engine/render/sprite.h"

#include <optional>

class GUIDailyQuestNode : public BaseBehaviour {
public:
    static GUIDailyQuestNode& Build(Node& parent, Vec2 at, int number);

    // `giftBoxSprite` may be empty.
    void Configure(Sprite giftBoxSprite, bool didQuestComplete);
    void AnimateJumping();
    void AnimateCompletedQuest();

    Ref<Image> nodeImage;
    Ref<Node> tickObject;
    Sprite normalNodeSprite, passedNodeSprite;

private:
    struct Pose {
        Vec2 position, scale;
    };

    void StopJumping();

    Tween m_jumpAnimation;
    // As it was laid out.
    std::optional<Pose> m_rest;
};
