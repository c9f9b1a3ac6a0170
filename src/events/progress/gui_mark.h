// A milestone on an event's progress bar: it is ticked when the fill passes it, and its gift jumps while it is next.
#pragma once

#include "core/base_behaviour.h"
#include "engine/render/sprite.h"

#include <optional>

class GUIMark : public BaseBehaviour {
public:
    // The marker is at the origin, and the gift stands above it.
    static GUIMark& Build(Node& parent);

    void Configure(Sprite giftBox);
    void AnimateReachTheMark();
    void AnimateGiftBox();
    Node& GiftBoxRectTrans() const;

    Ref<Image> markImage, giftBoxImage, tickImage;
    Sprite normalMarkSprite, highlightMarkSprite;

private:
    struct Pose {
        Vec2 position, scale;
    };

    Tween m_jumpAnimation;
    // The gift as it was laid out.
    std::optional<Pose> m_giftBoxStart;
};
