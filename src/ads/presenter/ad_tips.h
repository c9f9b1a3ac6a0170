// The game's own tips, which are what its ads show. They come from assets/tables/ad_tips.json.
#pragma once

#include "engine/core/math.h"

#include <string>
#include <vector>

struct AdTip {
    enum class Fate { Stays, Pops, Falls };

    struct Ball {
        std::string sprite;
        // In ball widths from the stage's top centre.
        Engine::Vec2 position;
        Fate fate;
        bool holdsFlumo;
    };

    // Every tip in turn.
    static const AdTip& Next();

    std::string titleTerm;
    std::string textTerm;
    std::string bannerTerm;
    std::string icon;
    // The little scene that plays the tip out: a board, and one shot that ends at the path's last point.
    std::vector<Ball> balls;
    std::string shotSprite;
    std::vector<Engine::Vec2> shotPath;
};
