// The look of the overlays that hand something over: a picture on turning rays, above a ribbon.
#pragma once

#include "core/base_behaviour.h"

struct PrizeBanner {
    // For a node in the world.
    static PrizeBanner Build(Node& root);
    // A line in the banner's lettering, `fontSize` art pixels high.
    static Text& AddText(Node& root, Vec2 at, float fontSize, Color face, Color outline);

    SpriteRenderer& icon;
    Text& message;
};
