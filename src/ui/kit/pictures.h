// Icons, plates and lights. Only a Shadow and a wooden panel catch the pointer.
#pragma once

#include "core/base_behaviour.h"
#include "engine/ui/image.h"
#include "ui/kit/palette.h"

#include <string_view>

namespace Kit {

// A sprite at its own size.
Image& Picture(Node& parent, std::string_view sprite, Vec2 at);
// A sprite fitted into a square, as is any that replaces it. With an empty name it shows nothing until it gets one.
Image& Icon(Node& parent, std::string_view sprite, Vec2 at, float size);
// A sprite stretched, or sliced, to a size.
Image& Plate(Node& parent, std::string_view sprite, Vec2 at, Vec2 size);

// A tan hollow in the paper, which groups what lies on it.
Image& Inset(Node& parent, Vec2 at, Vec2 size);
// A raised cream tile, for an entry of a list.
Image& Card(Node& parent, Vec2 at, Vec2 size);
// Bare wood, for the bars of a screen.
Node& Wood(Node& parent, Vec2 at, Vec2 size);
// Wood with a sheet of paper on it, 24 smaller on every side.
Node& Panel(Node& parent, Vec2 at, Vec2 size);

// Slowly turning rays, to put behind a prize.
Image& Glow(Node& parent, Vec2 at, float size);
// Stretches the node over its parent, and darkens and blocks all that lies behind it.
Image& Shadow(Node& node, float alpha = Palette::kShadow.a);

} // namespace Kit
