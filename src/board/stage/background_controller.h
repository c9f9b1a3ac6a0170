// Dresses the level in one of several backdrops, picked at random.
#pragma once

#include "core/base_behaviour.h"
#include "engine/render/sprite.h"

#include <vector>

class BackgroundController : public BaseBehaviour {
public:
    struct BackgroundSprite {
        Sprite background;
        Sprite foreground;
    };

    void Start() override;

    std::vector<BackgroundSprite> backgroundSprites;
    Ref<SpriteRenderer> background;
    Ref<SpriteRenderer> foreground;
};
